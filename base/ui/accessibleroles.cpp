#include "accessibleroles.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace orvanel {

namespace {

struct Entry {
    AccessibleKind kind;
    QAccessible::Role role;
};

QHash<QString, Entry>& Registry() {
    static QHash<QString, Entry> registry;
    return registry;
}

constexpr const char* kLeftOut = "orvanelLeftOutOfAccessibleTree";

bool IsLeftOut(const QWidget& widget) { return widget.property(kLeftOut).toBool(); }

class SeenControlsWindow : public QAccessibleWidget {
public:
    SeenControlsWindow(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    int childCount() const override { return static_cast<int>(Seen().size()); }

    QAccessibleInterface* child(int index) const override {
        std::vector<QWidget*> seen = Seen();
        if (index < 0 || index >= static_cast<int>(seen.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(seen[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        std::vector<QWidget*> seen = Seen();
        auto found = std::find(seen.begin(), seen.end(), child ? child->object() : nullptr);
        return found == seen.end() ? -1 : static_cast<int>(found - seen.begin());
    }

private:
    std::vector<QWidget*> Seen() const {
        std::vector<QWidget*> seen;
        const QWidget* window = widget();
        for (QObject* object : window->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (control && !control->isWindow() && control->isVisibleTo(window) &&
                window->rect().intersects(control->geometry()) && !IsLeftOut(*control))
                seen.push_back(control);
        }
        return seen;
    }
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
    auto entry = Registry().constFind(className);
    if (entry == Registry().constEnd() || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (entry->kind == AccessibleKind::Window)
        return new SeenControlsWindow(widget, entry->role);
    return new QAccessibleWidget(widget, entry->role);
}

} // namespace

void SetAccessibleRole(const char* className, AccessibleKind kind, QAccessible::Role role) {
    if (Registry().isEmpty())
        QAccessible::installFactory(&MakeInterface);
    Registry().insert(QString::fromLatin1(className), {kind, role});
}

void LeaveOutOfAccessibleTree(QWidget& control) { control.setProperty(kLeftOut, true); }

} // namespace orvanel
