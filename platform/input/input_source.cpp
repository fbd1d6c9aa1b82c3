/*
 * Picks the input source that callers read: the installed one if there is one, otherwise the live
 * source, attached to the current application on each request.
 */
#include "platform/input/input_source.h"

#include <QCoreApplication>

#include "platform/input/live_input_source.h"

namespace penmoor {
namespace {

InputSource* installedSource = nullptr;

}  // namespace

InputSource& CurrentInputSource() {
  if (installedSource != nullptr) return *installedSource;
  LiveInputSource& live = LiveInput();
  live.Attach(QCoreApplication::instance());
  return live;
}

void SetInputSource(InputSource* source) { installedSource = source; }

}  // namespace penmoor
