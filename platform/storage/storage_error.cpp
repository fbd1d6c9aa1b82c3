#include "platform/storage/storage_error.h"

#include <utility>

namespace penmoor {

StorageError::StorageError(std::string file, std::string cause)
    : std::runtime_error(file + ": " + cause), file_(std::move(file)), cause_(std::move(cause)) {}

}  // namespace penmoor
