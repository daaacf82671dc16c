#pragma once

// What the sweep over the program's window reads from its items: the part of the console window
// the scroll view shows, the texts a view shows, the controls it shows and how to scroll to those
// it hides, its meters and how lit they are drawn, and the QML warnings of the run.

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMessageLogContext>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace SweepTest {

// A control or a view on one of the sweep's lists; an empty view stands for every view. The
// control is a part of the control's label (its object name and text) or of a text.
struct Listed
{
    const char *view;
    const char *control;
    const char *reason;
};

inline const Listed *findListed(const std::vector<Listed> &list, const QString &view, const QString &control)
{
    for (const Listed &entry : list) {
        if (*entry.view && view != QLatin1String(entry.view))
            continue;
        if (control.contains(QLatin1String(entry.control)))
            return &entry;
    }
    return nullptr;
}

// Records every QML warning of the run and hands each message on to the handler it found.
class WarningLog
{
public:
    void install()
    {
        s_log = this;
        m_previous = qInstallMessageHandler(&WarningLog::handle);
    }
    void remove()
    {
        if (s_log == this) {
            qInstallMessageHandler(m_previous);
            s_log = nullptr;
        }
    }
    QStringList messages() const
    {
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        WarningLog *log = s_log;
        if (!log)
            return;
        const QString category = QString::fromLatin1(context.category ? context.category : "");
        const bool fromQml =
            category.startsWith(QLatin1String("qml")) || category.startsWith(QLatin1String("qt.qml")) ||
            category == QLatin1String("js") || message.contains(QLatin1String(".qml")) ||
            message.contains(QLatin1String(".js:")) || (context.file && std::strstr(context.file, ".qml"));
        if (type != QtDebugMsg && type != QtInfoMsg && fromQml) {
            QMutexLocker lock(&log->m_mutex);
            log->m_messages << message;
        }
        if (log->m_previous)
            log->m_previous(type, context, message);
    }

    static inline WarningLog *s_log = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_messages;
};

inline bool inherits(const QObject *object, const char *className)
{
    return object->inherits(className);
}

inline QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The opacity an item is drawn with.
inline qreal drawnOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// The scene rectangle the item's clipping ancestors leave of a rectangle of the scene.
// The scroll view showing the console is not one of them: what it hides is what the sweep looks
// for. A clipping flickable (a list) tells its rows apart from texts cut by their frame.
inline QRectF clippedTo(const QQuickItem *item, QRectF rect, const QQuickItem *console = nullptr,
                        bool *byList = nullptr)
{
    for (const QQuickItem *up = item->parentItem(); up && up != console; up = up->parentItem())
        if (up->clip()) {
            const QRectF clipped = rect.intersected(sceneRect(up));
            if (byList && clipped != rect && inherits(up, "QQuickFlickable"))
                *byList = true;
            rect = clipped;
        }
    return rect;
}

// Whether the item and each of its ancestors is enabled (isEnabled answers for the item alone
// here once an ancestor's binding changed it).
inline bool enabledToo(const QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (!item->property("enabled").toBool())
            return false;
    return true;
}

inline bool shows(const QQuickItem *item)
{
    return item->isVisible() && drawnOpacity(item) > 0.01 && item->width() > 0.5 && item->height() > 0.5;
}

// The width a text has beside it inside its parent: from the nearest drawn sibling
// on its left (or the parent's left edge) to the nearest on its right (or the parent's right
// edge). Siblings that overlap it, a background say, are not beside it.
inline qreal roomBeside(const QQuickItem *text)
{
    const QQuickItem *parent = text->parentItem();
    if (!parent)
        return text->width();
    const QRectF own(text->position(), text->size());
    qreal left = 0, right = parent->width();
    for (const QQuickItem *sibling : parent->childItems()) {
        if (sibling == text || !shows(sibling))
            continue;
        const QRectF other(sibling->position(), sibling->size());
        if (other.bottom() <= own.top() || other.top() >= own.bottom())
            continue;
        if (other.right() <= own.left() + 0.5)
            left = qMax(left, other.right());
        else if (other.left() >= own.right() - 0.5)
            right = qMin(right, other.left());
    }
    return right - left;
}

struct TextOnScreen
{
    QString text;
    QRectF rect;
    bool truncated = false;
    // Part of it cut away by a frame that clips (not a list's).
    bool cut = false;
    // Elided although the whole text would fit the room beside it; that room, and the width the
    // whole text takes.
    bool elidedWithRoom = false;
    qreal room = 0;
    qreal wholeWidth = 0;
};

// The drawn rectangle of a text item: its content, placed by its alignment.
inline QRectF drawnTextRect(const QQuickItem *text)
{
    const qreal contentWidth = text->property("contentWidth").toReal();
    const qreal contentHeight = text->property("contentHeight").toReal();
    const int horizontal = text->property("effectiveHorizontalAlignment").isValid()
                               ? text->property("effectiveHorizontalAlignment").toInt()
                               : text->property("horizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    qreal x = 0, y = 0;
    if (horizontal & Qt::AlignRight)
        x = text->width() - contentWidth;
    else if (horizontal & Qt::AlignHCenter)
        x = (text->width() - contentWidth) / 2;
    if (vertical & Qt::AlignBottom)
        y = text->height() - contentHeight;
    else if (vertical & Qt::AlignVCenter)
        y = (text->height() - contentHeight) / 2;
    return text->mapRectToScene(QRectF(x, y, contentWidth, contentHeight));
}

// Every non-empty text below root that is drawn and not wholly clipped away: where it is drawn
// and whether it is cut without eliding by design.
inline std::vector<TextOnScreen> textsOf(QQuickItem *root, const QQuickItem *console)
{
    std::vector<TextOnScreen> texts;
    std::vector<QQuickItem *> pending{root};
    while (!pending.empty()) {
        QQuickItem *item = pending.back();
        pending.pop_back();
        if (!item || !item->isVisible() || item->opacity() < 0.01)
            continue;
        for (QQuickItem *child : item->childItems())
            pending.push_back(child);
        const bool isText = inherits(item, "QQuickText");
        if (!isText && !inherits(item, "QQuickTextInput"))
            continue;
        const QString text = item->property("text").toString().trimmed();
        if (text.isEmpty() || !shows(item) || drawnOpacity(item) < 0.01)
            continue;
        if (isText && item->property("textFormat").toInt() == 1 /* Text.RichText */)
            continue;
        const QRectF drawn = drawnTextRect(item);
        bool byList = false;
        const QRectF left = clippedTo(item, drawn, console, &byList);
        if (left.isEmpty())
            continue;
        TextOnScreen seen;
        seen.text = text;
        seen.rect = left.adjusted(1, 1, -1, -1);
        seen.cut = !byList && (left.width() < drawn.width() - 2 || left.height() < drawn.height() - 2);
        const bool truncated = isText && item->property("truncated").toBool();
        seen.truncated = truncated && item->property("elide").toInt() == 0;
        // A text that fits on one line needs neither to wrap nor to elide.
        if (truncated && !seen.truncated && !text.contains(QLatin1Char('\n'))) {
            seen.room = roomBeside(item);
            seen.wholeWidth = item->implicitWidth();
            seen.elidedWithRoom = seen.wholeWidth + 0.5 <= seen.room;
        }
        texts.push_back(seen);
    }
    return texts;
}

inline QPointF centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// Whether the item's centre lies inside the shown part and its clipping ancestors.
inline bool inSight(const QQuickItem *item, const QRectF &shown)
{
    const QPointF centre = centreOf(item);
    return shown.contains(centre) && clippedTo(item, QRectF(centre, QSizeF(1, 1))).isValid();
}

// The items below root, root included, that are not hidden with an ancestor and that match, in
// stacking order.
inline QList<QQuickItem *> itemsBelow(QQuickItem *root, const std::function<bool(QQuickItem *)> &matches)
{
    QList<QQuickItem *> found;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() < 0.01)
            return;
        if (matches(item))
            found << item;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return found;
}

// Every mouse area below root that takes a left press, is enabled and drawn, in stacking order.
inline QList<QQuickItem *> pressablesOf(QQuickItem *root)
{
    return itemsBelow(root, [](QQuickItem *item) {
        return inherits(item, "QQuickMouseArea") && enabledToo(item) && shows(item) &&
               (item->property("acceptedButtons").toInt() & Qt::LeftButton);
    });
}

// The pressable items below root that are in sight, in stacking order.
inline QList<QQuickItem *> controlsOf(QQuickItem *root, const QRectF &shown)
{
    QList<QQuickItem *> controls;
    for (QQuickItem *item : pressablesOf(root))
        if (inSight(item, shown))
            controls << item;
    return controls;
}

// The part of a flickable in sight.
inline QRectF seenPartOf(const QQuickItem *flickable, const QRectF &shown)
{
    return clippedTo(flickable, sceneRect(flickable)).intersected(shown);
}

// The nearest flickable above the item that the user can scroll to bring the point into its part
// in sight: interactive, with content hidden on the point's side.
inline QQuickItem *flickableTowards(const QQuickItem *item, const QPointF &point, const QRectF &shown)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!inherits(up, "QQuickFlickable") || !up->property("interactive").toBool())
            continue;
        const QRectF seen = seenPartOf(up, shown);
        if (seen.isEmpty())
            continue;
        const qreal hiddenLeft = up->property("contentX").toReal() - up->property("originX").toReal();
        const qreal hiddenAbove = up->property("contentY").toReal() - up->property("originY").toReal();
        const qreal hiddenRight = up->property("contentWidth").toReal() - up->width() - hiddenLeft;
        const qreal hiddenBelow = up->property("contentHeight").toReal() - up->height() - hiddenAbove;
        if ((point.y() > seen.bottom() && hiddenBelow > 0.5) ||
            (point.y() < seen.top() && hiddenAbove > 0.5) ||
            (point.x() > seen.right() && hiddenRight > 0.5) || (point.x() < seen.left() && hiddenLeft > 0.5))
            return up;
    }
    return nullptr;
}

// One turn of the wheel over the part of the flickable in sight, sent to the window as Qt Quick
// Test's mouseWheel sends it; whether the flickable moved.
inline bool turnWheel(QQuickWindow *window, QQuickItem *flickable, const QRectF &shown,
                      const QPoint &angleDelta)
{
    const QPointF at = seenPartOf(flickable, shown).center();
    const QPointF before(flickable->property("contentX").toReal(), flickable->property("contentY").toReal());
    QWheelEvent turn(at, window->mapToGlobal(at.toPoint()), QPoint(), angleDelta, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // A flickable reads the wheel's speed from the time between turns, as a real wheel tells it.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    turn.setTimestamp(ulong(clock.elapsed()));
    QGuiApplication::sendEvent(window, &turn);
    QTest::qWait(50);
    for (int wait = 0; wait < 20 && flickable->property("moving").toBool(); ++wait)
        QTest::qWait(25);
    return QPointF(flickable->property("contentX").toReal(), flickable->property("contentY").toReal()) !=
           before;
}

// Turns the wheel over the flickables that hide the item, as a user scrolls to it, until its
// centre is in sight; whether it is.
inline bool wheelIntoSight(QQuickWindow *window, const QRectF &shown, const QPointer<QQuickItem> &item)
{
    for (int turn = 0; item && !inSight(item, shown); ++turn) {
        const QPointF centre = centreOf(item);
        QQuickItem *flickable = flickableTowards(item, centre, shown);
        if (!flickable || turn == 40)
            return false;
        const QRectF seen = seenPartOf(flickable, shown);
        const QPoint towards(centre.x() > seen.right()  ? -120
                             : centre.x() < seen.left() ? 120
                                                        : 0,
                             centre.y() > seen.bottom() ? -120
                             : centre.y() < seen.top()  ? 120
                                                        : 0);
        if (!turnWheel(window, flickable, shown, towards))
            return false;
    }
    return !item.isNull();
}

// The last row of a list or grid view, once it is created: a view creates only the rows near its
// part in sight.
inline QQuickItem *lastRowOf(QQuickItem *view)
{
    QQuickItem *row = nullptr;
    const int count = view->property("count").toInt();
    if (count > 0)
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row),
                                  Q_ARG(int, count - 1));
    return row;
}

// Brings the last row of a list or grid view into sight as a user does, turning the wheel over it
// towards its end while the row is not created yet; whether it comes into sight.
inline bool wheelToLastRow(QQuickWindow *window, const QRectF &shown, QQuickItem *view)
{
    const bool horizontal = view->property("orientation").toInt() == Qt::Horizontal ||
                            view->property("flow").toInt() == 1 /* GridView.FlowTopToBottom */;
    for (int turn = 0; !lastRowOf(view); ++turn)
        if (turn == 40 || !view->property("interactive").toBool() || seenPartOf(view, shown).isEmpty() ||
            !turnWheel(window, view, shown, horizontal ? QPoint(-120, 0) : QPoint(0, -120)))
            return false;
    return wheelIntoSight(window, shown, lastRowOf(view));
}

// The painted level meters below root that draw a level (they have a model) and are seen.
inline QList<QQuickItem *> metersOf(QQuickItem *root, const QRectF &shown)
{
    return itemsBelow(root, [&](QQuickItem *item) {
        const bool meter =
            inherits(item, "UserInterface::QuickMeter") || inherits(item, "Tervane::QuickMeter");
        return meter && shows(item) && item->property("model").value<QObject *>() &&
               clippedTo(item, sceneRect(item)).intersects(shown);
    });
}

// The share of the meter's pixels in the picture, inside its edges and outside its own items and
// the covered rectangles (texts drawn over it), that differ from dark by more than a shade.
inline qreal litShare(const QImage &picture, const QQuickItem *meter, const QRectF &shown, const QColor &dark,
                      QList<QRectF> covered)
{
    // A pixel at the meter's edge may show a part of what lies beside it.
    const QRectF inside = clippedTo(meter, sceneRect(meter)).intersected(shown).adjusted(1, 1, -1, -1);
    const QRect area = inside.toAlignedRect();
    for (const QQuickItem *child : meter->childItems())
        if (shows(child))
            covered << sceneRect(child);
    // A meter drawn translucent (a dimmed tile) lets what lies beneath it shift its dark pixels.
    const int shade = 24 + qRound((1 - drawnOpacity(meter)) * 255);
    int seen = 0, lit = 0;
    for (int y = area.top(); y <= area.bottom() && y < picture.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < picture.width(); ++x) {
            const QPointF point(x + 0.5, y + 0.5);
            if (!inside.contains(point) || std::any_of(covered.begin(), covered.end(),
                                                       [&](const QRectF &r) { return r.contains(point); }))
                continue;
            const QColor pixel = picture.pixelColor(x, y);
            ++seen;
            if (qAbs(pixel.red() - dark.red()) > shade || qAbs(pixel.green() - dark.green()) > shade ||
                qAbs(pixel.blue() - dark.blue()) > shade)
                ++lit;
        }
    return seen ? qreal(lit) / seen : 0;
}

// Whether the item is of a QML type or of one derived from it.
inline bool derivesFrom(const QQuickItem *item, const char *typePrefix)
{
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass())
        if (QString::fromLatin1(type->className()).startsWith(QLatin1String(typePrefix)))
            return true;
    return false;
}

// Whether the item is a row of a list or grid view, or lies in one.
inline bool inItemView(const QQuickItem *item)
{
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (inherits(up, "QQuickItemView"))
            return true;
    return false;
}

// Whether the item covers the whole of the other: a backdrop that keeps presses from what lies below.
inline bool covers(const QQuickItem *item, const QQuickItem *other)
{
    return sceneRect(item).contains(sceneRect(other).adjusted(1, 1, -1, -1));
}

// The first item below root, root included, of a QML type.
inline QQuickItem *itemOfType(QQuickItem *root, const char *typePrefix)
{
    if (QString::fromLatin1(root->metaObject()->className()).startsWith(QLatin1String(typePrefix)))
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = itemOfType(child, typePrefix))
            return found;
    return nullptr;
}

// The first text below item (item included).
inline QString firstText(const QQuickItem *item, int depth = 0)
{
    const QString own = item->property("text").toString();
    if (!own.isEmpty())
        return own;
    if (depth > 4)
        return QString();
    for (const QQuickItem *child : item->childItems()) {
        const QString found = firstText(child, depth + 1);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// The text a control shows: the first text inside it or, without one, beside it.
inline QString textOfControl(const QQuickItem *control)
{
    const QString text = firstText(control);
    return text.isEmpty() && control->parentItem() ? firstText(control->parentItem()) : text;
}

// How the sweep names a control: the object names of it and its ancestors up to the view and the
// text it shows.
inline QString labelOf(const QQuickItem *control)
{
    QStringList names;
    for (const QQuickItem *up = control; up && names.size() < 3; up = up->parentItem())
        if (!up->objectName().isEmpty())
            names.prepend(up->objectName());
    const QString text = textOfControl(control);
    QString label = names.join(QLatin1Char('/'));
    if (label.isEmpty())
        label = QString::fromLatin1(control->parentItem() ? control->parentItem()->metaObject()->className()
                                                          : control->metaObject()->className())
                    .section(QLatin1Char('_'), 0, 0);
    return label + QStringLiteral(" \"") + text.simplified() + QStringLiteral("\"");
}

// The drawn item below root whose text is text, mnemonic marks aside: a text, or a style item
// that draws one.
inline QQuickItem *textItem(QQuickItem *root, const QString &text)
{
    if (root->isVisible() && root->property("text").toString().remove(QLatin1Char('&')) == text)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = textItem(child, text))
            return found;
    return nullptr;
}

// The title of a menu in the window's menu bar: a text outside the console window.
inline QQuickItem *menuBarTitle(QQuickItem *root, const QQuickItem *console, const QString &title)
{
    if (root == console)
        return nullptr;
    if (root->isVisible() && root->property("text").toString().remove(QLatin1Char('&')) == title)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = menuBarTitle(child, console, title))
            return found;
    return nullptr;
}

// A pop-up window the window opened (a menu), shown.
inline QQuickWindow *openPopup(QQuickWindow *main)
{
    for (QWindow *window : QGuiApplication::allWindows())
        if (window != main && window->isVisible() && window->type() == Qt::Popup)
            if (auto *quick = qobject_cast<QQuickWindow *>(window))
                return quick;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window != main && window->isVisible() && window->transientParent() == main)
            if (auto *quick = qobject_cast<QQuickWindow *>(window))
                return quick;
    return nullptr;
}

} // namespace SweepTest
