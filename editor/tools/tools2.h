// The floor palette: static and animated decorations. The selected tab and
// list entry are the author's choice, read by map editing.
#pragma once

#include <QFrame>

class Canvas;
class Kept_Selection_List;
class Main_Form;
class QLabel;
class Tab_Control;

class Tools2 : public QFrame {
  Q_OBJECT
 public:
  // Main_Form's constructor, once; built hidden.
  explicit Tools2(QWidget* parent);

  Tab_Control* SSTab1;  // tabs "Static Decors", "Animated Decors"

  // Tab 0.
  QLabel* Label1;
  Kept_Selection_List* Static_Decor_List;
  Canvas* Picture1;
  QLabel* selected_static_decor_label;
  // Tab 1.
  QLabel* Label2;
  Kept_Selection_List* Animated_Decor_List;
  Canvas* Picture2;
  QLabel* selected_animated_decor_label;

  // Main_Form's constructor, right after building the palette: the tab
  // handler reads the frame's layer caption and switches its previews.
  void Attach(Main_Form* frame);
  Main_Form* Frame = nullptr;

 public slots:
  // A tab chosen, by the author or by code: on the floor layer, its preview.
  void SSTab1_Click();
  // A static decoration chosen (also by the start-up's selection): names it.
  void Static_Decor_List_Click();
};
