// Files for storage and document tests: a temporary folder per test,
// whole streams and files as bytes, and a sink that fails part way as a
// full disk would.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "platform/storage/byte_sink.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/stream.h"
#include "tests/support/byte_writer.h"

namespace penmoor {

inline void Put(Stream stream, const Bytes& bytes) { stream.Write(bytes.data(), bytes.size()); }

inline Bytes ReadAll(Stream stream) {
  Bytes bytes(stream.Size());
  EXPECT_EQ(stream.Read(bytes.data(), bytes.size()), bytes.size());
  return bytes;
}

inline Bytes FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A folder of the running test's own, since ctest runs tests side by side.
class TestFolder {
 public:
  explicit TestFolder(const std::string& prefix)
      : path_(std::filesystem::temp_directory_path() /
              (prefix + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  ~TestFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Fails the write once limit bytes have passed, as a disk filling up would.
class FailingSink : public ByteSink {
 public:
  FailingSink(std::unique_ptr<ByteSink> inner, std::size_t limit)
      : inner_(std::move(inner)), limit_(limit) {}
  void Write(const std::uint8_t* data, std::size_t size) override {
    if (size > limit_) {
      inner_->Write(data, limit_);
      throw StorageError("sink", "no space left");
    }
    limit_ -= size;
    inner_->Write(data, size);
  }
  void Finish() override { inner_->Finish(); }

 private:
  std::unique_ptr<ByteSink> inner_;
  std::size_t limit_;
};

inline SinkDecorator FailAfter(std::size_t limit) {
  return [limit](std::unique_ptr<ByteSink> sink) {
    return std::make_unique<FailingSink>(std::move(sink), limit);
  };
}

}  // namespace penmoor
