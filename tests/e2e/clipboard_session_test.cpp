// The clipboard between the editor and other programs on one X screen:
// after Copy, xclip lists the editor's targets, netpbm decodes its PNG,
// LibreOffice converts its EMF, and LibreOffice Draw in the same session
// pastes it (the page goes to office_paste.png); an EMF that xclip offers
// pastes into the editor as shapes (clipboard_paste.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/editor_fixture.h"

namespace penmoor {
namespace {

// Adds to the editor session the means to exchange data with outside programs: clipboard bytes
// come in through xclip, pass through files in the test's folder, and shell commands work on those
// files.
class ClipboardSession : public EditorFixture {
 protected:
  // xclip reading the clipboard as one target; nothing when it failed.
  std::optional<QByteArray> Read(const QString& target) {
    QProcess xclip;
    xclip.start("xclip", {"-display", x.Display(), "-selection", "clipboard", "-o", "-t", target});
    // A missing xclip, a timeout of 30 seconds and a non-zero exit all give nullopt; a successful
    // read of no bytes gives an empty array instead.
    if (!xclip.waitForFinished(30000) || xclip.exitCode() != 0) return std::nullopt;
    return xclip.readAllStandardOutput();
  }
  void Save(const QByteArray& bytes, const std::string& path) {
    // The temporary stream closes at the end of the statement, so the bytes are on file before a
    // following command reads them.
    std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
  }
  int Run(const std::string& command) { return std::system(command.c_str()); }
  // A profile inside the test's folder keeps soffice apart from the user's own settings and from
  // an office already running on them.
  std::string OfficeProfile() { return "file://" + folder.File("office-profile"); }
};

TEST_F(ClipboardSession, CopyOffersEveryFormatToOtherPrograms) {
  const QRect page = StartOnDrawing();
  ASSERT_FALSE(page.isEmpty());
  ClickToolButton(kPencilButton);
  DrawLoop(page.center());
  // The loop has to be in the drawing before Ctrl+A, or there would be nothing to select and copy.
  ASSERT_TRUE(x.WaitForScreen([&](const QImage& s) { return LoopShown(s, page.center()); }));
  Keys("ctrl+a");
  Keys("ctrl+c");

  // The editor answers once it has handled the keys.
  std::optional<QByteArray> targets;
  // The screen image is ignored: the wait serves to repeat the xclip query until the PNG target
  // appears. The list is captured by reference, so the last answer remains for the checks below.
  ASSERT_TRUE(x.WaitForScreen([&](const QImage&) {
    targets = Read("TARGETS");
    return targets && targets->contains("image/png");
  }));
  for (const char* name : {"application/x-penmoor-picture", "application/x-penmoor-object-descriptor", "image/emf",
                           "application/x-openoffice-emf;windows_formatname=\"Image EMF\"", "image/x-wmf",
                           "application/x-openoffice-wmf;windows_formatname=\"Image WMF\"", "image/png"}) {
    EXPECT_TRUE(targets->contains(name)) << name << " in " << targets->toStdString();
  }

  const std::optional<QByteArray> png = Read("image/png");
  ASSERT_TRUE(png.has_value());
  Save(*png, folder.File("copy.png"));
  EXPECT_EQ(Run("pngtopnm '" + folder.File("copy.png") + "' > '" + folder.File("copy.pnm") + "' 2>/dev/null"), 0);
  // PNM pixels are uncompressed, so a file holding little more than a header stays below this
  // size.
  EXPECT_GT(std::filesystem::file_size(folder.File("copy.pnm")), 1000u);

  const std::optional<QByteArray> emf = Read("image/emf");
  ASSERT_TRUE(emf.has_value());
  Save(*emf, folder.File("copy.emf"));
  // The cd lets copy.emf and the output folder be relative names; soffice names its result after
  // the input, hence converted/copy.png.
  ASSERT_EQ(Run("cd '" + folder.File("") + "' && soffice -env:UserInstallation=" + OfficeProfile() +
                " --headless --convert-to png:draw_png_Export copy.emf --outdir converted >/dev/null 2>&1"),
            0);
  QImage converted(QString::fromStdString(folder.File("converted/copy.png")));
  ASSERT_FALSE(converted.isNull());
  // The Pencil's line supplies the dark pixels; a blank conversion would load as an image but have
  // none.
  EXPECT_GT(CountPixels(converted, [](QRgb p) { return IsDark(p); }), 10);

  const std::string shot = std::string(PENMOOR_SCREENSHOT_DIR) + "/office_paste.png";
  // The screenshot folder outlasts the test, so a picture left by an earlier run could otherwise
  // pass for this one's.
  std::filesystem::remove(shot);
  const std::string pasted = folder.File("office.txt");
  // The system's interpreter, which has the UNO bridge.
  ASSERT_EQ(Run("/usr/bin/python3 '" PENMOOR_OFFICE_PASTE "' " + x.Display().toStdString() + " penmoor-paste-" +
                std::to_string(getpid()) + " " + OfficeProfile() + " '" + shot + "' > '" + pasted + "' 2>&1"),
            0);
  std::stringstream said;
  said << std::ifstream(pasted).rdbuf();
  EXPECT_NE(said.str().find("shapes 1"), std::string::npos) << said.str();
  QImage office(QString::fromStdString(shot));
  ASSERT_FALSE(office.isNull());
  EXPECT_GT(CountPixels(office, [](QRgb p) { return IsDark(p); }), 10);
}

// Runs the exchange the other way: LibreOffice turns an SVG into an EMF, xclip owns the clipboard
// with it, and the editor pastes it. The pure red and blue fills are what IsRed and IsBlue look
// for on the screen.
TEST_F(ClipboardSession, AnEmfOtherProgramsOfferPastesAsShapes) {
  const std::filesystem::path svg = folder.File("shapes.svg");
  std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='200'>"
                        "<rect x='10' y='10' width='150' height='120' fill='#ff0000'/>"
                        "<circle cx='230' cy='100' r='55' fill='#0000ff'/></svg>";
  ASSERT_EQ(Run("cd '" + folder.File("") + "' && soffice -env:UserInstallation=" + OfficeProfile() +
                " --headless --convert-to emf shapes.svg >/dev/null 2>&1"),
            0);
  ASSERT_FALSE(StartOnDrawing().isEmpty());
  QProcess xclip;
  // xclip writes its waiting message to standard error, so the channels are merged for
  // waitForReadyRead to notice it.
  xclip.setProcessChannelMode(QProcess::MergedChannels);
  // With -quiet xclip stays in the foreground, so this QProcess remains the clipboard's owner
  // until it is killed.
  xclip.start("xclip", {"-display", x.Display(), "-quiet", "-selection", "clipboard", "-t", "image/emf", "-i",
                        QString::fromStdString(folder.File("shapes.emf"))});
  ASSERT_TRUE(xclip.waitForStarted());
  // Pasting must wait for this message, since before it the clipboard may not yet hold the EMF.
  ASSERT_TRUE(xclip.waitForReadyRead(30000));  // "Waiting for selection requests"
  Keys("ctrl+v");
  QImage shown;
  // EXPECT rather than ASSERT, so that a failed paste still leaves a screenshot and xclip is still
  // ended.
  EXPECT_TRUE(x.WaitForScreen(
      [](const QImage& s) { return CountPixels(s, IsRed) > 400 && CountPixels(s, IsBlue) > 200; }, &shown))
      << x.EditorOutput();
  shown.save(QString(PENMOOR_SCREENSHOT_DIR) + "/clipboard_paste.png");
  xclip.kill();
  // Waits for the killed process to end before its QProcess is destroyed.
  xclip.waitForFinished();
}

}  // namespace
}  // namespace penmoor
