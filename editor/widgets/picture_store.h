// The editor's built-in pictures, read once from the resource :/pictures/ and
// handed out by name; everything the editor draws is copied from them.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

class PictureStore {
 public:
  // Every drawing routine: the store, loaded on first use (QGuiApplication
  // must exist) and kept for the whole run.
  static const PictureStore& instance();

  // The picture called `name` in Format_RGB32; a null image for an unknown name
  // (a build fault, which the pictures' test catches).
  const QImage& picture(const QString& name) const;
  bool contains(const QString& name) const { return pictures_.contains(name); }
  // Every name, sorted.
  QStringList names() const;

 private:
  PictureStore();
  QHash<QString, QImage> pictures_;
};

// Shorthand for PictureStore::instance().picture(name).
inline const QImage& picture(const QString& name) { return PictureStore::instance().picture(name); }
