/*
 * Loads every PNG under :/pictures once, converted to RGB32, into a hash keyed by file name
 * without extension; picture() looks names up there and names() returns the keys sorted.
 */
#include "widgets/picture_store.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QtDebug>

const PictureStore& PictureStore::instance() {
  static const PictureStore store;
  return store;
}

PictureStore::PictureStore() {
  QDirIterator files(QStringLiteral(":/pictures"), {QStringLiteral("*.png")}, QDir::Files);
  while (files.hasNext()) {
    const QString path = files.next();
    QImage image(path);
    if (image.isNull()) {
      qWarning("PictureStore: %s does not decode", qPrintable(path));
      continue;
    }
    // "Wallset_02_01.png" is stored as "Wallset_02_01"; a later file with the same base name
    // replaces the earlier one.
    pictures_.insert(QFileInfo(path).completeBaseName(), image.convertToFormat(QImage::Format_RGB32));
  }
}

const QImage& PictureStore::picture(const QString& name) const {
  // A static null image keeps the returned reference valid for an unknown name.
  static const QImage none;
  const auto found = pictures_.constFind(name);
  if (found == pictures_.constEnd()) {
    qWarning("PictureStore: no picture %s", qPrintable(name));
    return none;
  }
  return *found;
}

QStringList PictureStore::names() const {
  QStringList names = pictures_.keys();
  names.sort();
  return names;
}
