// A picture box: a widget that owns the image of its drawing area (its size
// less its frame) and shows it. Every drawing is the pair of an AND and an OR
// transfer; the image keeps its pixels while the widget is hidden.
#pragma once

#include <QFrame>
#include <QImage>

class Canvas : public QFrame {
  Q_OBJECT

 public:
  // The colour clear() fills with: Base (the system's window colour) for the
  // map and the alcove item boxes, Window (a picture box's default) otherwise.
  enum class Background { Window, Base };

  explicit Canvas(QWidget* parent = nullptr, Background background = Background::Window);

  // The drawing area's pixels, Format_RGB32, the size of contentsRect() (also
  // while hidden, when Qt holds back resize events).
  const QImage& image() const;
  QColor backgroundColour() const;

  // The map tick and the previews: fills the whole image with the background.
  void clear();

  // Every drawing: ANDs `andSource` and then ORs `orSource` onto `rect`, each
  // from its own corner (0, 0); only pixels inside the rectangle, the source
  // and the image change. Opaque copy: both sources the same picture; masked
  // draw: the mask, then its picture.
  void drawPair(const QRect& rect, const QImage& andSource, const QImage& orSource);
  // The same with pictures of the store, by name.
  void drawPair(const QRect& rect, const QString& andName, const QString& orName);

  // The map tick: many pairs through one painter, the same pixels as drawPair
  // each; the canvas repaints once, when the batch ends.
  class Pairs {
   public:
    explicit Pairs(Canvas& canvas);
    ~Pairs();
    Pairs(const Pairs&) = delete;
    Pairs& operator=(const Pairs&) = delete;
    void draw(const QRect& rect, const QImage& andSource, const QImage& orSource);
    // A one-colour rectangle (the grid's lines, the colour of their pictures).
    void fill(const QRect& rect, QColor colour);

   private:
    Canvas& canvas_;
  };

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void fitImage() const;

  Background background_;
  mutable QImage image_;
};
