#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "editor_fixture.h"

namespace {

// Writes the started editor's picture where GRVK_EDITOR_SHOT says (docs/editor.png).
TEST(EditorShot, StartedEditor) {
  Started_Editor editor;
  editor->show();
  const QImage shot = editor->grab().toImage();
  EXPECT_EQ(shot.size(), editor->size());
  const QString path = qEnvironmentVariable("GRVK_EDITOR_SHOT");
  if (!path.isEmpty()) {
    EXPECT_TRUE(shot.save(path));
  }
}

}  // namespace
