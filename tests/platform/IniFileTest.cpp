#include "platform/IniFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/IniText.h"
#include "platform/files/FileErrors.h"
#include "tests/support/OtherUser.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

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

// A file that exists but cannot be read is not replaced by one holding only
// the new key. Root reads every file, so a test run as root writes as the
// second user, who owns the folder, through a program of its own.
TEST_F(IniFileTest, AnUnreadableFileIsNotReplacedByOneKey) {
  std::string whyNot;
  const auto other = ::test::OtherUser(&whyNot);
  if (!other && geteuid() == 0) GTEST_SKIP() << whyNot;
  const QByteArray path = QFile::encodeName(Path());
  // The program lies in the folder, where the second user can reach it
  // wherever the build is.
  const std::string program = QFile::encodeName(dir_.filePath("WriteIniKey")).toStdString();
  if (other) {
    ASSERT_EQ(chown(QFile::encodeName(dir_.path()).constData(), other->Uid, other->Gid), 0);
    ASSERT_TRUE(QFile::copy(WRITE_INI_KEY_PATH, QString::fromStdString(program)));
  }
  // 0 when the key was written, 1 when the write was refused.
  auto write = [&](const char* section, const char* key, const char* value) -> long {
    if (other) {
      ::test::OtherUserProcess writer(
          *other, ::test::RunProgram({program, path.toStdString(), section, key, value}));
      return writer.Finish();
    }
    try {
      TIniFile(Path()).WriteString(section, key, value);
    } catch (const EIniWriteError&) {
      return 1;
    }
    return 0;
  };
  ASSERT_EQ(write("Sprache", "Sprache", "2"), 0) << "the writer cannot write its own file";
  ASSERT_EQ(chmod(path.constData(), 0200), 0);  // exists, cannot be read
  EXPECT_EQ(write("Dateiname", "D1", "x"), 1);
  ASSERT_EQ(chmod(path.constData(), 0600), 0);
  EXPECT_EQ(FileText(Path()), "[Sprache]\r\nSprache=2\r\n");
}

// A settings file is read only when it is a regular file of at most 1 MB,
// without ever blocking on it; anything else reads as empty, says why, and is
// left as it is by a write.
TEST_F(IniFileTest, OnlyASmallRegularFileIsReadAndNothingElseBlocksOrIsReplaced) {
  const QString fifo = dir_.filePath("fifo.ini");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString zero = dir_.filePath("zero.ini");
  ASSERT_TRUE(QFile::link("/dev/zero", zero));
  const QString folder = dir_.filePath("folder.ini");
  ASSERT_TRUE(QDir().mkpath(folder));
  // Padding after the value: a file just within 1 MB is read, one byte more
  // is not.
  const QByteArray value = "[Sprache]\r\nSprache=2\r\n";
  auto write = [&](const QString& name, qint64 size) {
    QFile f(dir_.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(value + QByteArray(size - value.size(), ';'));
    return dir_.filePath(name);
  };
  const QString atBound = write("bound.ini", kMaxIniFileBytes);
  const QString beyond = write("big.ini", kMaxIniFileBytes + 1);

  const struct {
    QString path;
    int problem;
  } cases[] = {
      {fifo, files::kNotARegularFile},
      {zero, files::kNotARegularFile},
      {folder, EISDIR},
      {beyond, EFBIG},
      {atBound, 0},
      {Path(), 0},  // missing: reads as empty
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    TIniFile ini(c.path);
    EXPECT_EQ(ini.ReadProblem(), c.problem);
    EXPECT_EQ(ini.ReadInteger("Sprache", "Sprache", 1), c.path == atBound ? 2 : 1);
    if (c.problem == 0) continue;
    try {
      ini.WriteInteger("Sprache", "Sprache", 1);
      ADD_FAILURE() << "written";
    } catch (const EIniWriteError& e) {
      EXPECT_EQ(e.Cause(), EIniWriteError::TCause::FileNotRead);
      EXPECT_EQ(e.Reason(), c.problem) << "the write says why, as the read does";
    }
  }
  struct stat info {};
  ASSERT_EQ(lstat(QFile::encodeName(fifo).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  ASSERT_EQ(lstat(QFile::encodeName(zero).constData(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(QFileInfo(beyond).size(), kMaxIniFileBytes + 1);
}

// A write never leaves a file that a later read refuses: text read with LF
// lines is written with CR LF, and a file that would then pass the bound is
// not written at all.
TEST_F(IniFileTest, AWriteThatWouldPassTheBoundIsRefusedAndTheFileStays) {
  const struct {
    const char* what;
    QByteArray padding;  // after the language, up to the bound or just under it
    bool written;
  } cases[] = {
      {"LF lines that CR LF makes too large", QByteArray(";\n").repeated(400000), false},
      {"CR LF lines with room for the new key",
       QByteArray(";\r\n").repeated((kMaxIniFileBytes - 100) / 3), true},
      {"CR LF lines without room for the new key",
       QByteArray(";\r\n").repeated((kMaxIniFileBytes - 30) / 3), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray before = "[Sprache]\nSprache=2\n" + c.padding;
    ASSERT_LE(before.size(), kMaxIniFileBytes);
    {
      QFile f(Path());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(before);
    }
    TIniFile ini(Path());
    try {
      ini.WriteEntries({{"Sprache", "Sprache", "1"}, {"Dateiname", "D1", "/home/u/list.txt"}});
      EXPECT_TRUE(c.written) << "no exception";
    } catch (const EIniWriteError& e) {
      EXPECT_FALSE(c.written) << e.what();
      EXPECT_EQ(e.Cause(), EIniWriteError::TCause::TooLarge);
      EXPECT_EQ(std::string(e.what()), "Unable to write to " + Path().toStdString());
    }
    EXPECT_EQ(ini.ReadProblem(), 0) << "the file is one a start reads";
    EXPECT_LE(QFileInfo(Path()).size(), kMaxIniFileBytes);
    if (!c.written) {
      EXPECT_EQ(FileText(Path()), before.toStdString());
    }
    EXPECT_EQ(ini.ReadInteger("Sprache", "Sprache", 1), c.written ? 1 : 2);
  }
}

// Two writers of all keys at once, and a reader meanwhile: every text the
// reader sees holds one writer's keys only, and so does the file at the end.
TEST_F(IniFileTest, AllKeysOfAWriteAreReplacedInOneStep) {
  auto entries = [](const std::string& mark) {
    std::vector<TIniEntry> all;
    for (const char* key : {"D1", "D2", "D3", "D4"}) all.push_back({"Dateiname", key, mark});
    all.push_back({"Receiver", "Typ", mark});
    all.push_back({"COM-Port", "Typ", mark});
    all.push_back({"Sprache", "Sprache", mark});
    return all;
  };
  // The marks in one reading of the whole file.
  auto marksIn = [](const std::string& text) {
    std::set<std::string> marks;
    for (const auto& [section, key] :
         std::vector<std::pair<const char*, const char*>>{{"Dateiname", "D1"},
                                                          {"Dateiname", "D2"},
                                                          {"Dateiname", "D3"},
                                                          {"Dateiname", "D4"},
                                                          {"Receiver", "Typ"},
                                                          {"COM-Port", "Typ"},
                                                          {"Sprache", "Sprache"}})
      marks.insert(ini::FindValue(text, section, key).value_or("-"));
    return marks;
  };
  TIniFile(Path()).WriteEntries(entries("0"));

  std::atomic<bool> done{false};
  std::atomic<int> mixed{0};
  std::thread reader([&] {
    while (!done) {
      if (marksIn(FileText(Path())).size() != 1) ++mixed;
    }
  });
  std::vector<std::thread> writers;
  for (const char* mark : {"1", "2"}) {
    writers.emplace_back([&, mark] {
      TIniFile ini(Path());
      for (int i = 0; i < 200; ++i) ini.WriteEntries(entries(mark));
    });
  }
  for (std::thread& writer : writers) writer.join();
  done = true;
  reader.join();
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(marksIn(FileText(Path())).size(), 1u);
}

}  // namespace
