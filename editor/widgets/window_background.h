// The background pictures of the borderless dialogs, drawn from their corner.
#pragma once

class QString;
class QWidget;

// The dialogs' paint events: the store picture `name` at (0, 0), cut at the edges.
void Paint_Background(QWidget* window, const QString& name);
