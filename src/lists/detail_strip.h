#pragma once

#include "data/workspace.h"
#include "lists/grid_column.h"
#include "lists/vista_lista.h"
#include "ui/controls.h"

namespace vobrant {

/// A further value of the detail strip, under its label.
struct Detail {
  QString labelName;
  QString label;
  QString name;
  QString field;
  Mask mask;
};

/// A read-only box that shows one field of the view's current bull, and nothing without one.
QLabel* makeBullField(VistaLista& view, const Formats& formats, const QString& name, const QString& field,
                      Role role = Role::box, const Mask& mask = {});

/// Names, code, pedigree line, AI centre and data origin of the current bull. Its label `og01` has its default text.
QWidget* makeDetailStrip(VistaLista& view, const Workspace& workspace, const std::vector<Detail>& further = {});

/// A label in the colours of the rows that it explains.
QLabel* makeColourKey(const QString& name, const QString& text, const Colours& colours);

}  // namespace vobrant
