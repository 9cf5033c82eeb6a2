// The save dialog: what a save writes and where, the names and folders it
// cannot use, and what it tells the author.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "editor/core/adventure_writer.h"
#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"
#include "editor_fixture.h"

namespace {

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Write succeeds only when the file opens and every byte lands; the tests use it to lay down an
// earlier file whose survival they then check.
bool Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// These are the bytes the writer makes from the editor's tables as they stand when it is called,
// so a test that changes a table before calling it expects that change in the file.
QByteArray Expected_File() {
  const Adventure_File::Write_Result r = Adventure_File::Write_Adventure_File();
  return QByteArray::fromStdString(r.Bytes);
}

// Everything below a folder, as relative paths.
QStringList Tree(const QString& folder) {
  // Hidden entries are listed too, so a dot-named temporary file left by a save would show up;
  // subfolders are walked, giving paths such as "saves/grvk".
  QStringList all;
  QDir dir(folder);
  for (const QFileInfo& i : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
    all << i.fileName();
    if (i.isDir())
      for (const QString& inner : Tree(i.absoluteFilePath())) all << i.fileName() + "/" + inner;
  }
  return all;
}

Save_Adv& Open_Save(Main_Form& f) {
  f.show();
  f.save__Click();
  return *f.save_adv;
}

// A freshly started editor names the adventure "adventure" and lists nothing. Its file is 41532
// bytes, and it replaces whatever was at the path. Each good save beeps once, so two saves give
// two beeps. The dialog stays open afterwards.
TEST(SaveDialog, DefaultNameSavedTwiceReplacesTheFileWithABeepEach) {
  Started_Editor e;
  Save_Adv& s = Open_Save(*e);
  EXPECT_EQ(s.Save_Adventure_Name->text(), "adventure");
  EXPECT_EQ(s.Adventure_List->count(), 0);
  const QString path = e.folder.path() + "/adventure.txt";
  ASSERT_TRUE(Write(path, "an older adventure"));
  // Focus is placed on the button first, so the later check shows that a save leaves it there.
  s.Command1->setFocus();
  s.Command1->click();
  EXPECT_EQ(Read(path), Expected_File());
  EXPECT_EQ(Read(path).size(), 41532);
  s.Command1->click();
  EXPECT_EQ(Read(path), Expected_File());
  EXPECT_EQ(e.beeps, 2);
  EXPECT_TRUE(e.errors.isEmpty());
  EXPECT_TRUE(s.Save_Notice->text().isEmpty()) << "success says nothing but the beep";
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(e->focusWidget(), s.Command1);
  EXPECT_EQ(Tree(e.folder.path()), QStringList{"adventure.txt"}) << "no temporary file stays behind";
}

// Nothing is trimmed or stripped: the leading space and the typed ".txt" stay, and ".txt" is added
// once more, giving " Crypt.txt.txt". Cancelling with Command2 hides the dialog, and showing it
// again keeps the text.
TEST(SaveDialog, NameTakenAsTypedAndKeptAcrossShowings) {
  Started_Editor e;
  Save_Adv& s = Open_Save(*e);
  s.Save_Adventure_Name->setText(QStringLiteral(" Crypt.txt"));
  s.Command1->click();
  EXPECT_TRUE(QFileInfo::exists(e.folder.path() + "/ Crypt.txt.txt"));
  s.Command2->click();
  EXPECT_TRUE(s.isHidden());
  e->save__Click();
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(s.Save_Adventure_Name->text(), " Crypt.txt");
}

// A message belongs to the save that made it: showing the dialog again starts
// without one, and keeps the name.
TEST(SaveDialog, ShowingAgainClearsTheLastMessage) {
  Started_Editor e;
  Save_Adv& s = Open_Save(*e);
  s.Save_Adventure_Name->clear();
  s.Command1->click();
  EXPECT_EQ(s.Save_Notice->text(), "Type a name for the adventure.");
  // Asking for the dialog while it is still open clears the notice too, not only a fresh showing.
  e->save__Click();
  EXPECT_EQ(s.Save_Notice->text(), "") << "shown while open";
  s.Command1->click();
  s.Command2->click();
  e->save__Click();
  EXPECT_EQ(s.Save_Notice->text(), "") << "cancelled and shown again";
  EXPECT_EQ(s.Save_Adventure_Name->text(), "");
}

// The folder is made when missing, with every folder above it.
TEST(SaveDialog, MissingFolderIsMade) {
  Started_Editor e;
  Save_Adv& s = Open_Save(*e);
  // Both "home" and "grvk" are missing below the temporary folder, so the save has to make two
  // levels.
  s.Folder = e.folder.path() + "/home/grvk";
  s.Command1->click();
  EXPECT_EQ(Read(s.Folder + "/adventure.txt"), Expected_File());
  EXPECT_EQ(e.beeps, 1);
}

TEST(SaveDialog, BadNamesCreateNothingAnywhere) {
  struct Case {
    const char* what;
    QString name;
    bool reported;  // through the error reporter (with the path); otherwise in the dialog
  };
  // Every case but the 300-byte one is refused by the dialog itself with a notice, before any
  // folder is made. The 300-byte name passes those checks and fails in the file system, which
  // reports a name that is too long.
  const Case cases[] = {
      {"parent folder", QStringLiteral("../evil"), false},
      {"slash", QStringLiteral("a/b"), false},
      {"backslash", QStringLiteral("a\\b"), false},
      {"control character", QStringLiteral("bad") + QChar(1), false},
      {"nul", QStringLiteral("bad") + QChar(0) + QStringLiteral("x"), false},
      {"empty", QString(), false},
      {"300 bytes", QString(300, QLatin1Char('n')), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh editor, so beeps, errors and the temporary folder start empty.
    Started_Editor e;
    Save_Adv& s = Open_Save(*e);
    s.Folder = e.folder.path() + "/saves/grvk";
    s.Save_Adventure_Name->setText(c.name);
    s.Command1->click();
    EXPECT_EQ(e.beeps, 0);
    // An empty tree also shows that the missing "saves/grvk" folder was not made for a name that
    // is then refused.
    EXPECT_TRUE(Tree(e.folder.path()).isEmpty()) << Tree(e.folder.path()).join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(e.folder.path() + "/saves/evil.txt"));
    // A refused save leaves the main window enabled, not stuck behind the dialog.
    EXPECT_TRUE(e->isEnabled());
    EXPECT_EQ(s.Save_Adventure_Name->text(), c.name);
    if (c.reported) {
      ASSERT_EQ(e.errors.size(), 1);
      // The reported path is the folder, a slash, the name as typed and ".txt", followed by the
      // system's message.
      EXPECT_TRUE(e.errors[0].startsWith(s.Folder + "/" + c.name + ".txt: "));
      EXPECT_TRUE(e.errors[0].endsWith("File name too long"));
    } else {
      EXPECT_TRUE(e.errors.isEmpty());
      EXPECT_FALSE(s.Save_Notice->text().isEmpty());
    }
  }
  // After the loop, a separate editor checks that a notice from a refused save goes away on a
  // later good one.
  Started_Editor e;
  Save_Adv& s = Open_Save(*e);
  s.Save_Adventure_Name->clear();
  s.Command1->click();
  EXPECT_EQ(s.Save_Notice->text(), "Type a name for the adventure.");
  // A good name afterwards saves and clears the notice.
  s.Save_Adventure_Name->setText(QStringLiteral("good"));
  s.Command1->click();
  EXPECT_TRUE(s.Save_Notice->text().isEmpty());
  EXPECT_EQ(e.beeps, 1);
}

// Makes a folder unwritable, also for root (which ignores the mode bits), and
// undoes it at the end.
class Read_Only_Folder {
 public:
  // Removing the write bit is enough for a normal user. If access still grants W_OK, as it does
  // for root, the folder is also marked immutable. Locked is true only when one of the two took
  // effect.
  explicit Read_Only_Folder(const QString& path) : path_(path) {
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (access(QFile::encodeName(path).constData(), W_OK) != 0) {
      locked_ = true;
      return;
    }
    // FS_IOC_GETFLAGS and FS_IOC_SETFLAGS read and write the inode flags. Setting FS_IMMUTABLE_FL
    // needs privilege and file-system support, so it can fail; immutable_ then stays false, and
    // Locked reports false so the test skips.
    fd_ = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      immutable_ = ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    locked_ = immutable_;
  }
  // The immutable flag is cleared before the permissions are restored, because an immutable folder
  // refuses a mode change as well.
  ~Read_Only_Folder() {
    if (immutable_) {
      int flags = 0;
      ioctl(fd_, FS_IOC_GETFLAGS, &flags);
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(fd_, FS_IOC_SETFLAGS, &flags);
    }
    if (fd_ >= 0) close(fd_);
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  bool Locked() const { return locked_; }

 private:
  QString path_;
  int fd_ = -1;
  bool immutable_ = false;
  bool locked_ = false;
};

// In each case the target cannot be written. The test expects exactly one error naming the full
// target path, the earlier content unchanged, and no beep.
TEST(SaveDialog, FolderFailuresAreReportedAndKeepTheEarlierFile) {
  const QByteArray earlier = "an earlier adventure\r\n";
  {
    SCOPED_TRACE("the folder's path is a regular file");
    Started_Editor e;
    Save_Adv& s = Open_Save(*e);
    // The folder's path is a regular file, so no folder can be made there and no file can be
    // opened under it.
    s.Folder = e.folder.path() + "/grvk";
    ASSERT_TRUE(Write(s.Folder, earlier));
    s.Command1->click();
    ASSERT_EQ(e.errors.size(), 1);
    EXPECT_TRUE(e.errors[0].startsWith(s.Folder + "/adventure.txt: ")) << e.errors[0].toStdString();
    // A message longer than the path prefix shows that some system text follows it.
    EXPECT_GT(e.errors[0].size(), (s.Folder + "/adventure.txt: ").size()) << "with the system's error";
    EXPECT_EQ(Read(s.Folder), earlier);
    EXPECT_EQ(e.beeps, 0);
  }
  {
    SCOPED_TRACE("the target is a folder");
    Started_Editor e;
    Save_Adv& s = Open_Save(*e);
    // A folder with a file inside takes the target's name; the save must leave both the folder and
    // its content in place.
    ASSERT_TRUE(QDir(e.folder.path()).mkdir("adventure.txt"));
    ASSERT_TRUE(Write(e.folder.path() + "/adventure.txt/inside", earlier));
    s.Command1->click();
    ASSERT_EQ(e.errors.size(), 1);
    EXPECT_TRUE(e.errors[0].startsWith(e.folder.path() + "/adventure.txt: ")) << e.errors[0].toStdString();
    EXPECT_TRUE(QFileInfo(e.folder.path() + "/adventure.txt").isDir());
    EXPECT_EQ(Read(e.folder.path() + "/adventure.txt/inside"), earlier);
    EXPECT_EQ(e.beeps, 0);
  }
  {
    SCOPED_TRACE("a read-only folder");
    Started_Editor e;
    Save_Adv& s = Open_Save(*e);
    const QString path = e.folder.path() + "/adventure.txt";
    ASSERT_TRUE(Write(path, earlier));
    Read_Only_Folder lock(e.folder.path());
    // The skip ends the test at this point, and lock's destructor still restores the folder. This
    // block comes last, so the other cases have already run.
    if (!lock.Locked()) GTEST_SKIP() << "cannot make a folder read-only here";
    s.Command1->click();
    ASSERT_EQ(e.errors.size(), 1);
    EXPECT_TRUE(e.errors[0].startsWith(path + ": ")) << e.errors[0].toStdString();
    EXPECT_EQ(Read(path), earlier);
    EXPECT_EQ(e.beeps, 0);
    EXPECT_TRUE(s.isVisible());
  }
}

// A 16 KB tmpfs over a folder, where the machine lets us mount one (root):
// the adventure's first bytes fit, the rest does not.
class Small_Disk {
 public:
  // Mounting needs privilege, so this can fail; mounted_ is then false and the caller skips. While
  // mounted, the tmpfs hides whatever the folder held. MNT_DETACH unmounts even if something in it
  // is still open.
  explicit Small_Disk(const QString& folder) : path_(QFile::encodeName(folder)) {
    mounted_ = ::mount("tmpfs", path_.constData(), "tmpfs", 0, "size=16k") == 0;
  }
  ~Small_Disk() {
    if (mounted_) ::umount2(path_.constData(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }

 private:
  QByteArray path_;
  bool mounted_ = false;
};

// Files larger than `bytes` cannot be written while it stands: EFBIG, with
// SIGXFSZ ignored so the process lives on.
class File_Size_Limit {
 public:
  // Only the soft limit is lowered; the hard limit is kept. SIGXFSZ would end the process by
  // default, so it is ignored, and a write past the limit fails with EFBIG instead. The destructor
  // puts back both the limit and the old handler.
  explicit File_Size_Limit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~File_Size_Limit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = nullptr;
};

// A write cut short is reported with the system's own words and the full path;
// the earlier file stays and there is no beep. The full disk comes last: it
// skips where the machine will not mount one.
TEST(SaveDialog, AShortWriteIsReportedWithTheSystemsError) {
  const QByteArray earlier = "an earlier adventure\r\n";
  {
    SCOPED_TRACE("a file size limit");
    Started_Editor e;
    Save_Adv& s = Open_Save(*e);
    const QString path = e.folder.path() + "/adventure.txt";
    ASSERT_TRUE(Write(path, earlier));
    {
      // A limit of 1024 bytes against a 41532-byte file makes the write fail partway. The limit is
      // lifted before the checks, so reading back and the test framework are not limited.
      File_Size_Limit limit(1024);
      s.Command1->click();
    }
    EXPECT_EQ(e.errors, QStringList{path + ": " + QString::fromLocal8Bit(std::strerror(EFBIG))}) << e.errors.join("; ").toStdString();
    EXPECT_EQ(Read(path), earlier);
    EXPECT_EQ(e.beeps, 0);
    // The failed write leaves nothing beside the earlier file, not even a partial temporary.
    EXPECT_EQ(Tree(e.folder.path()), QStringList{"adventure.txt"}) << "no temporary file is left";
  }
  {
    SCOPED_TRACE("a full disk");
    Started_Editor e;
    Save_Adv& s = Open_Save(*e);
    // The earlier file is written after the mount, onto the 16 KB tmpfs, where the 41532-byte save
    // cannot fit.
    Small_Disk disk(e.folder.path());
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small disk here";
    const QString path = e.folder.path() + "/adventure.txt";
    ASSERT_TRUE(Write(path, earlier));
    s.Command1->click();
    EXPECT_EQ(e.errors, QStringList{path + ": " + QString::fromLocal8Bit(std::strerror(ENOSPC))}) << e.errors.join("; ").toStdString();
    EXPECT_EQ(Read(path), earlier);
    EXPECT_EQ(e.beeps, 0);
  }
}

TEST(SaveDialog, AValueWithoutATokenRefusesTheSave) {
  Started_Editor e;
  Save_Adv& s = Open_Save(*e);
  const QString path = e.folder.path() + "/adventure.txt";
  ASSERT_TRUE(Write(path, "earlier"));
  // Orientation 0 has no token in the file format, so the writer must refuse the whole save. The
  // slot is reset to empty right after the click, so no later code sees it.
  Types::Doors[4][2] = {7, 8, 1, 0, "01", 1, 1};  // Door_Orientation 0: no token
  s.Command1->click();
  Types::Doors[4][2] = {};
  EXPECT_EQ(Read(path), "earlier");
  EXPECT_EQ(e.beeps, 0);
  EXPECT_NE(s.Save_Notice->text().indexOf("door in slot 2 of level 4"), -1) << s.Save_Notice->text().toStdString();
  EXPECT_NE(s.Save_Notice->text().indexOf("Door_Orientation"), -1);
}

// Walls on level index 5 fit in the file and save silently. Walls on levels 7 and 45 cannot be
// carried: the save still happens and beeps, and the notice names those levels in ascending order.
TEST(SaveDialog, NamesTheLevelsWhoseWallsStayOut) {
  Started_Editor e;
  Save_Adv& s = Open_Save(*e);
  Variables::Level_Map[5][4][4][1] = "03";  // in the file
  s.Command1->click();
  EXPECT_TRUE(s.Save_Notice->text().isEmpty());
  Variables::Level_Map[7][4][4][1] = "03";
  Variables::Level_Map[45][0][0][2] = "02";
  s.Command1->click();
  EXPECT_EQ(e.beeps, 2);
  EXPECT_EQ(s.Save_Notice->text(),
            "Saved without the walls of levels 7, 45: the file carries the walls of levels 1 to 5 only.");
}

// Focus colours need an active window: an inactive one gets no focus events.
TEST(SaveDialog, FocusTurnsTheNameAndTheListLightYellow) {
  Started_Editor e;
  Save_Adv& s = Open_Save(*e);
  e->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(e.form.get()));
  const QColor yellow(255, 255, 128), white(255, 255, 255);
  for (QWidget* box : {static_cast<QWidget*>(s.Save_Adventure_Name), static_cast<QWidget*>(s.Adventure_List)}) {
    SCOPED_TRACE(box->objectName().toStdString());
    // A list widget takes its mouse clicks through its viewport, so the click goes there to give
    // the list focus.
    QTest::mouseClick(box == s.Adventure_List ? s.Adventure_List->viewport() : box, Qt::LeftButton);
    EXPECT_EQ(box->palette().color(QPalette::Base), yellow);
    // Clicking the button moves focus away, and the box's base colour goes back to white.
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(box->palette().color(QPalette::Base), white);
  }
}

}  // namespace
