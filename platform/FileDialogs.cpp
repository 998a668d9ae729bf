#include "platform/FileDialogs.h"

#include "platform/Application.h"

bool TOpenDialog::Execute() {
  std::optional<QString> path = Application->OpenFileDialog(Filter, FileName);
  // A cancelled dialog returns before the assignment, so FileName keeps its preset value.
  if (!path) return false;
  FileName = *path;
  return true;
}

bool TSaveDialog::Execute() {
  std::optional<QString> path = Application->SaveFileDialog(Filter, FileName, DefaultExt);
  if (!path) return false;
  FileName = *path;
  return true;
}
