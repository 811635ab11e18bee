#include "gui/platform/accessibility_roles.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QTextBrowser>
#include <QWidget>

#include "gui/platform/document_accessible.h"
#include "gui/platform/picture_box.h"

namespace tavi::gui {
namespace {

// A combo box named by what it asks; what it holds is its value.
class NamedComboBox final : public QAccessibleWidget {
 public:
  explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return static_cast<QComboBox*>(widget())->currentText();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* windowInterface(QWidget& widget) {
  switch (widget.windowType()) {
    case Qt::Window:
    case Qt::SplashScreen: return new QAccessibleWidget(&widget, QAccessible::Window);
    case Qt::Dialog: return new QAccessibleWidget(&widget, QAccessible::Dialog);
    default: return nullptr;
  }
}

// Asked for each class of an object's hierarchy, most derived first, before Qt's own
// factory: "QWidget" is reached only by widgets that no more special interface claimed.
QAccessibleInterface* programInterface(const QString& className, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String(PictureBox::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (className == QLatin1String("QTextBrowser")) return new DocumentAccessible(static_cast<QTextBrowser*>(widget));
  if (className == QLatin1String("QComboBox")) return new NamedComboBox(static_cast<QComboBox*>(widget));
  if (className == QLatin1String("QWidget")) return windowInterface(*widget);
  return nullptr;
}

}  // namespace

void installAccessibilityRoles() { QAccessible::installFactory(programInterface); }

}  // namespace tavi::gui
