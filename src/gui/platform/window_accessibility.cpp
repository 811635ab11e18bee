#include "gui/platform/window_accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tavi::gui {
namespace {

// Asked for each class of an object's hierarchy, most derived first, before Qt's own
// factory: "QWidget" is reached only by widgets that no more special interface claimed.
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  switch (widget->windowType()) {
    case Qt::Window:
    case Qt::SplashScreen: return new QAccessibleWidget(widget, QAccessible::Window);
    case Qt::Dialog: return new QAccessibleWidget(widget, QAccessible::Dialog);
    default: return nullptr;
  }
}

}  // namespace

void installWindowAccessibility() { QAccessible::installFactory(windowInterface); }

}  // namespace tavi::gui
