// The main window's normal placement keeps its frame on the screen: when
// it is given one and when it comes back from maximised.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScreen>

#include "ui_fakes.h"

namespace penmoor {
namespace {

QRect Available(const MdiFrame& frame) { return frame.screen()->availableGeometry(); }

TEST(MainWindowPlacement, AMaximisedWindowRestoredAboveTheScreenComesBackOnIt) {
  MapFrame frame;
  // A normal place whose top lies above the screen, as a stored one or a
  // window manager's may be.
  frame.setGeometry(40, -120, 500, 400);
  frame.showMaximized();
  QCoreApplication::processEvents();
  ASSERT_TRUE(frame.isMaximized());

  frame.showNormal();
  QCoreApplication::processEvents();
  EXPECT_FALSE(frame.isMaximized());
  EXPECT_TRUE(Available(frame).contains(frame.frameGeometry())) << frame.frameGeometry().y();
  EXPECT_EQ(frame.size(), QSize(500, 400));
}

TEST(MainWindowPlacement, AGivenPlacementIsBroughtOnTheScreenFrameAndAll) {
  MapFrame frame;
  frame.show();
  QCoreApplication::processEvents();
  const QRect screen = Available(frame);
  frame.SetNormalPlacement(QRect(screen.right() + 500, screen.top() - 300, 400, 300));
  QCoreApplication::processEvents();
  EXPECT_TRUE(screen.contains(frame.frameGeometry()));
  EXPECT_EQ(frame.size(), QSize(400, 300));
}

}  // namespace
}  // namespace penmoor
