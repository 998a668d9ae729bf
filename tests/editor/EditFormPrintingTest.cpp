// The list window's print button and what printing reads of the window: the
// print options dialog over a real list window, and a list printed from it.
#include "editor/MDIEdit.h"
#include "editor/MDIFrame.h"
#include "platform/StringGrid.h"
#include "platform/report/ReportPrinter.h"
#include "printing/Druck_dialog.h"
#include "tests/editor/support/EditorFixture.h"
#include "tests/support/PdfInspection.h"
#include "tests/support/WindowInput.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class EditFormPrinting : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    SetPrinterStandIn(TPrinterStandIn{true, PathOf("printer.pdf")});
  }
  void TearDown() override {
    SetPrinterStandIn(std::nullopt);
    Druckdialog = nullptr;
    EditorFixture::TearDown();
  }

  // Counts modal shows that the application recorded under the given name; each print press should
  // add one.
  int ModalsShown(const std::string& name) const {
    int shown = 0;
    for (const TShownRecord& record : app_.Shown()) {
      if (record.Kind == TShownKind::Modal && record.Text == name) ++shown;
    }
    return shown;
  }
};

TEST_F(EditFormPrinting, EachPressOpensANewModalDialogOnTheShownGrid) {
  TEditForm* window = NewList();
  Click(window, "SpeedBtPrint");
  TDruckdialog* first = Druckdialog;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ModalsShown("Druckdialog"), 1);
  EXPECT_EQ(first->parent(), FrameForm);
  EXPECT_EQ(first->Label2->text(), "TV");
  EXPECT_EQ(first->windowTitle(), "Druck Einstellungen");
  ClickOn(first->Cancel);

  Trigger("Englisch2");
  Trigger("Radio");
  window->R_Programmliste->SetSelection({5, 12});
  Click(window, "SpeedBtPrint");
  // The second press builds a new dialog object and shows it modally again. Its texts follow the
  // English switch, and its row fields follow the radio grid's selection of rows 5 to 12.
  EXPECT_NE(Druckdialog, first);
  EXPECT_EQ(ModalsShown("Druckdialog"), 2);
  EXPECT_EQ(Druckdialog->Label2->text(), "Radio");
  EXPECT_EQ(Druckdialog->Von_Zeile->text(), "5");
  EXPECT_EQ(Druckdialog->Bis_Zeile->text(), "12");
  EXPECT_EQ(Druckdialog->windowTitle(), "Printing options");
  EXPECT_EQ(Druckdialog->Print->text(), "Print");
}

TEST_F(EditFormPrinting, PrintsTheOpenListWithTheWindowsCaption) {
  TEditForm* window = OpenList(WriteListFile("sender.txt"));
  ASSERT_NE(window, nullptr);
  Click(window, "SpeedBtPrint");
  Druckdialog->Dateiname->setChecked(true);
  ClickOn(Druckdialog->Print);
  // Reading the PDF back as text lets the test check for one page, with the file name first
  // because Dateiname was checked, and TV rows only.
  const QStringList pages = PdfPageTexts(PathOf("printer.pdf"));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].trimmed().startsWith("sender.txt")) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains("Programmname"));
  EXPECT_TRUE(pages[0].contains("Testkanal 1"));
  EXPECT_TRUE(pages[0].contains("Testkanal 2"));
  EXPECT_FALSE(pages[0].contains("Radio Test"));
  EXPECT_EQ(window->PrintRow, 2000);  // the run went through every row
  EXPECT_FALSE(Druckdialog->isVisible());
}

}  // namespace
