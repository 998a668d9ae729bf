#include "platform/IniFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>
#include <stdexcept>

namespace {

std::string FileText(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll().toStdString();
}

class IniFileTest : public testing::Test {
 protected:
  QTemporaryDir dir_;
  QString Path() const { return dir_.filePath("Quorvandel.ini"); }
};

TEST_F(IniFileTest, EveryWriteReachesTheDiskAtOnce) {
  TIniFile writer(Path());
  writer.WriteString("Dateiname", "D1", "/home/u/Astra 19,2\xB0.txt");
  writer.WriteInteger("Sprache", "Sprache", 2);
  EXPECT_EQ(FileText(Path()),
            "[Dateiname]\r\nD1=/home/u/Astra 19,2\xB0.txt\r\n[Sprache]\r\nSprache=2\r\n");

  const TIniFile reader(Path());
  EXPECT_EQ(reader.ReadString("dateiname", "d1", "x"), "/home/u/Astra 19,2\xB0.txt");
  EXPECT_EQ(reader.ReadInteger("SPRACHE", "Sprache", 1), 2);
}

TEST_F(IniFileTest, MissingFileAndBadNumbersGiveTheDefaults) {
  const TIniFile ini(Path());
  EXPECT_EQ(ini.ReadString("Dateiname", "D1", "def"), "def");
  EXPECT_EQ(ini.ReadInteger("Sprache", "Sprache", 1), 1);
  EXPECT_FALSE(QFile::exists(Path()));  // reading creates nothing

  QFile f(Path());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[COM-Port]\nTyp=0x2\n[Receiver]\nTyp=-1\n[Sprache]\nSprache=zwei\n");
  f.close();
  EXPECT_EQ(ini.ReadInteger("COM-Port", "Typ", 0), 2);
  EXPECT_EQ(ini.ReadInteger("Receiver", "Typ", 0), -1);
  EXPECT_EQ(ini.ReadInteger("Sprache", "Sprache", 1), 1);
}

TEST_F(IniFileTest, AFailedWriteThrowsTheWriteError) {
  const QString missingFolder = dir_.filePath("no/such/folder/Quorvandel.ini");
  TIniFile ini(missingFolder);
  try {
    ini.WriteInteger("Sprache", "Sprache", 1);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + missingFolder.toStdString());
  }
}

TEST_F(IniFileTest, AnUnreadableFileIsNotReplacedByOneKey) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
  TIniFile existing(Path());
  existing.WriteInteger("Sprache", "Sprache", 2);
  QFile::setPermissions(Path(), QFileDevice::WriteOwner);  // exists, cannot be read
  EXPECT_THROW(existing.WriteString("Dateiname", "D1", "x"), std::runtime_error);
  QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(FileText(Path()), "[Sprache]\r\nSprache=2\r\n");
}

}  // namespace
