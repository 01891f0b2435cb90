#pragma once

#include <QAccessible>
#include <QWidget>

namespace orvanel {

// How the accessibility tree shows the widgets of one class, named as its meta-object names it
// ("orvanel::FrmColor"). Takes effect for interfaces made after the call.
enum class AccessibleKind {
    // An ordinary control with the role given.
    Control,
    // A window whose children in the tree are only the controls a person can see there: shown,
    // within its client area, and not left out (LeaveOutOfAccessibleTree).
    Window,
};

void SetAccessibleRole(const char* className, AccessibleKind kind, QAccessible::Role role);

// A control drawn for the eye alone, or covered by another that says the same: a Window leaves
// it out of its children in the tree.
void LeaveOutOfAccessibleTree(QWidget& control);

} // namespace orvanel
