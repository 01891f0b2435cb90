/*
 * Searches the name list as the user types and moves the list's own selection to the match. Text
 * changes, Enter and the F3 shortcuts all end in Find, which folds the text, hands FindNameRow the
 * step and the current row, then colours the line and selects the row it gets. The folded names
 * are a cache that the list model's signals mark out of date and the next search rebuilds. Open
 * and Close switch the F3 shortcuts and the list's covered strip together with the line's
 * visibility.
 */
#include "findline.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "colour/ui/readabletext.h"

namespace orvanel {

namespace {

const QColor kNoMatchBase(255, 160, 160);

} // namespace

FindLine::FindLine(NameList& list, QWidget& window) : QLineEdit(&window), list_(list) {
    hide();
    setFont(list.font());
    // Taken before any search can recolour the line, since ShowMatched goes back to this palette.
    normal_ = palette();
    setAccessibleName(QStringLiteral("Find"));
    setPlaceholderText(QStringLiteral("Find a name"));
    auto* find = new QShortcut(QKeySequence::Find, &window);
    // A line edit takes "/" as text, so it opens the line only from the window's other controls.
    auto* slash = new QShortcut(QKeySequence(Qt::Key_Slash), &window);
    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), &window);
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), &window);
    connect(find, &QShortcut::activated, this, &FindLine::Open);
    connect(slash, &QShortcut::activated, this, &FindLine::Open);
    connect(next, &QShortcut::activated, this, [this] { Find(FindStep::Next); });
    connect(previous, &QShortcut::activated, this, [this] { Find(FindStep::Previous); });
    // F3 is the window's own only while the line is open.
    steps_ = {next, previous};
    EnableSteps(false);
    connect(this, &QLineEdit::textChanged, this, [this] { Find(FindStep::First); });
    connect(this, &QLineEdit::returnPressed, this, [this] { Find(FindStep::Next); });
    const QAbstractItemModel* model = list.model();
    // Only marks the cache, so a refill that raises many signals costs one refolding, at the next
    // search.
    auto stale = [this] { stale_ = true; };
    connect(model, &QAbstractItemModel::rowsInserted, this, stale);
    connect(model, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(model, &QAbstractItemModel::rowsMoved, this, stale);
    connect(model, &QAbstractItemModel::modelReset, this, stale);
    connect(model, &QAbstractItemModel::layoutChanged, this, stale);
    connect(model, &QAbstractItemModel::dataChanged, this, stale);
}

void FindLine::Open() {
    const int height = sizeHint().height();
    // The line is a child of the window, so the list's corner is mapped into window coordinates;
    // the list must lie inside that window.
    const QRect place(list_.mapTo(parentWidget(), QPoint(0, 0)), list_.size());
    // The list's scroll bar stays in reach beside the line.
    const QScrollBar* bar = list_.verticalScrollBar();
    const int width = bar->isVisible() ? bar->mapTo(&list_, QPoint(0, 0)).x() : place.width();
    setGeometry(place.left(), place.bottom() + 1 - height, width, height);
    show();
    raise();
    setFocus(Qt::ShortcutFocusReason);
    // Text from the last search is still there; typing replaces it.
    selectAll();
    list_.CoverBottom(height);
    EnableSteps(true);
}

void FindLine::Close() {
    hide();
    list_.CoverBottom(0);
    EnableSteps(false);
    list_.setFocus(Qt::OtherFocusReason);
}

void FindLine::EnableSteps(bool enabled) {
    for (QShortcut* step : steps_)
        step->setEnabled(enabled);
}

void FindLine::Find(FindStep step) {
    const QString shown = text();
    // An empty text is no failed search: the no-match look goes and the selection stays.
    if (shown.isEmpty()) {
        ShowMatched(true);
        return;
    }
    std::optional<int> row =
        FindNameRow(FoldedNames(), shown.toCaseFolded().toStdString(), step, list_.currentRow());
    ShowMatched(row.has_value());
    if (row)
        SelectRow(*row);
}

void FindLine::SelectRow(int row) {
    // The list's own selection, so that everything that follows a list selection follows.
    list_.setCurrentRow(row);
    list_.scrollToItem(list_.item(row));
}

void FindLine::ShowMatched(bool matched) {
    if (matched == matched_)
        return;
    matched_ = matched;
    setPalette(normal_);
    if (!matched)
        SetFixedBackground(*this, QPalette::Base, kNoMatchBase, QPalette::Text);
    setToolTip(matched ? QString() : QStringLiteral("no match"));
}

const std::vector<std::string>& FindLine::FoldedNames() {
    if (stale_) {
        // Index i is list row i, so a row found here can be selected directly.
        folded_.resize(static_cast<std::size_t>(list_.count()));
        for (int i = 0; i < list_.count(); ++i)
            folded_[i] = list_.item(i)->text().toCaseFolded().toStdString();
        stale_ = false;
    }
    return folded_;
}

void FindLine::keyPressEvent(QKeyEvent* event) {
    // The window copies the selected colour on Ctrl+C; the line's own copy would replace it.
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Close();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace orvanel
