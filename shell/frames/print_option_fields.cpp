/*
 * Builds the Margins and Scaling groups as ready-made widgets. Each Make function creates a group
 * box under the given parent, fills its grid and returns plain pointers; the widgets belong to
 * Qt's parent chain, so the caller stores the pointers but must not delete them.
 */
#include "shell/frames/print_option_fields.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace penmoor {
namespace {

// A named field with its label at (row, column) of grid.
QLineEdit* LabelledField(QGridLayout& grid, int row, int column, const char* label, const char* name) {
  // Expects a grid already installed on a widget, as the field and its label take that widget as
  // parent.
  QWidget* parent = grid.parentWidget();
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  auto* text = new QLabel(label, parent);
  // The buddy makes the label's & shortcut move the focus to the field.
  text->setBuddy(edit);
  grid.addWidget(text, row, column);
  grid.addWidget(edit, row, column + 1);
  return edit;
}

}  // namespace

MarginFields MakeMarginFields(QWidget* parent) {
  MarginFields f{};
  f.group = new QGroupBox("Margins", parent);
  auto* grid = new QGridLayout(f.group);
  f.left = LabelledField(*grid, 0, 0, "&Left:", "marginLeft");
  f.right = LabelledField(*grid, 0, 2, "&Right:", "marginRight");
  f.top = LabelledField(*grid, 1, 0, "&Top:", "marginTop");
  f.bottom = LabelledField(*grid, 1, 2, "&Bottom:", "marginBottom");
  f.centerHorizontally = new QCheckBox("Le&ft/Right", f.group);
  f.centerVertically = new QCheckBox("Top/Botto&m", f.group);
  grid->addWidget(new QLabel("Center:", f.group), 2, 0);
  grid->addWidget(f.centerHorizontally, 2, 1);
  grid->addWidget(f.centerVertically, 2, 2, 1, 2);
  return f;
}

ScalingFields MakeScalingFields(QWidget* parent) {
  ScalingFields f{};
  f.group = new QGroupBox("Scaling", parent);
  auto* grid = new QGridLayout(f.group);
  // Qt makes radio buttons under one parent exclude each other, so both must stay in this group.
  f.scale = new QRadioButton("S&cale", f.group);
  f.fit = new QRadioButton("Fit on &one page", f.group);
  f.percent = new QLineEdit(f.group);
  f.percent->setObjectName("scale");
  grid->addWidget(f.scale, 0, 0);
  grid->addWidget(f.percent, 0, 1);
  grid->addWidget(new QLabel("%", f.group), 0, 2);
  grid->addWidget(f.fit, 1, 0, 1, 3);
  return f;
}

}  // namespace penmoor
