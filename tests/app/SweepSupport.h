#pragma once

// What the sweep over the program's window reads from its items: the part of the console window
// the scroll view shows, the texts a view shows, the controls it shows, and the QML warnings of
// the run.

#include <QGuiApplication>
#include <QMessageLogContext>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QStringList>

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

struct TextOnScreen
{
    QString text;
    QRectF rect;
    bool truncated = false;
    // Part of it cut away by a frame that clips (not a list's).
    bool cut = false;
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
        seen.truncated =
            isText && item->property("truncated").toBool() && item->property("elide").toInt() == 0;
        texts.push_back(seen);
    }
    return texts;
}

// Every mouse area below root that takes a left press, is enabled and drawn, and whose centre
// lies inside the shown part and its clipping ancestors, in stacking order.
inline QList<QQuickItem *> controlsOf(QQuickItem *root, const QRectF &shown)
{
    QList<QQuickItem *> controls;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() < 0.01)
            return;
        if (inherits(item, "QQuickMouseArea") && enabledToo(item) && shows(item) &&
            (item->property("acceptedButtons").toInt() & Qt::LeftButton)) {
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            if (shown.contains(centre) && clippedTo(item, QRectF(centre, QSizeF(1, 1))).isValid())
                controls << item;
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return controls;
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

// How the sweep names a control: the object names of it and its ancestors up to the view and the
// first text inside it or, without one, beside it.
inline QString labelOf(const QQuickItem *control)
{
    QStringList names;
    for (const QQuickItem *up = control; up && names.size() < 3; up = up->parentItem())
        if (!up->objectName().isEmpty())
            names.prepend(up->objectName());
    QString text = firstText(control);
    if (text.isEmpty() && control->parentItem())
        text = firstText(control->parentItem());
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
