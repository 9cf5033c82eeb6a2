// A started editor for the window tests: no splash, no running timer, saves
// into a temporary folder, beeps and errors recorded.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "main_form.h"
#include "mapview/map_form.h"
#include "mapview/preview_alcoves.h"
#include "mapview/preview_decors.h"
#include "mapview/preview_doors.h"
#include "mapview/preview_stairs.h"
#include "mapview/preview_walls.h"
#include "tools/about_form.h"
#include "tools/adv_properties.h"
#include "tools/save_adv.h"
#include "tools/tools1.h"
#include "tools/tools2.h"
#include "widgets/kept_selection_list.h"
#include "widgets/tab_control.h"

// Members are built in order, so the folder exists before the form takes its path, and the form is
// destroyed before the folder.
struct Started_Editor {
  QTemporaryDir folder;
  int beeps = 0;
  QStringList errors;
  std::unique_ptr<Main_Form> form;

  explicit Started_Editor(bool splash = false) {
    Main_Form_Options options;
    options.Splash = splash;
    options.Start_Timer = false;
    options.Save_Folder = folder.path();
    // The callbacks capture this, so beeps and error lines are recorded on this object.
    options.Beep = [this] { ++beeps; };
    options.Report_Error = [this](const QString& path, const QString& error) {
      errors << path + QStringLiteral(": ") + error;
    };
    form = std::make_unique<Main_Form>(options);
  }
  Main_Form& operator*() { return *form; }
  Main_Form* operator->() { return form.get(); }
};
