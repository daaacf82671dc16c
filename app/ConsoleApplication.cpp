/*
 * Sets up the state that the rest of the program shares and then watches for drags. The
 * constructor does the set-up in one pass, from fonts and names to the command-line flag, the
 * clock and the QML types. Last, it installs the object as its own event filter, and from then on
 * drag events switch one flag whose signal QML can follow.
 */
#include "app/ConsoleApplication.h"

#include "app/QmlRegistration.h"
#include "app/services/RealTimeClock.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>

namespace UserInterface {

const char *const ConsoleApplication::OrganisationDomain = "tervane.com";

ConsoleApplication::ConsoleApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    for (const char *font : {":/fonts/Light", ":/fonts/Regular", ":/fonts/Medium", ":/fonts/Bold"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    QFont font(QStringLiteral("Ubuntu"));
    font.setWeight(QFont::Normal);
    setFont(font);

    setOrganizationName(QStringLiteral("Tervane"));
    setOrganizationDomain(QString::fromLatin1(OrganisationDomain));
    setApplicationName(QStringLiteral("Orvenna"));

    const QCommandLineOption developer(QStringLiteral("developer"));
    QCommandLineParser parser;
    parser.addOption(developer);
    // Unlike process, parse does not end the program on an option it does not know.
    parser.parse(arguments());
    m_developerMode = parser.isSet(developer);

    m_clock = new RealTimeClock(this);
    QmlRegistration::registerTypes();
    QmlRegistration::registerUncreatableTypes();

    setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, true);
    installEventFilter(this);
}

bool ConsoleApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched || !event)
        return false;
    // One drag sends many DragMove events and the setter emits without comparing, so these tests
    // keep it to one signal per change.
    if (!m_globalDragActive && event->type() == QEvent::DragMove)
        setGlobalDragActive(true);
    else if (m_globalDragActive &&
             (event->type() == QEvent::Drop || event->type() == QEvent::MouseButtonRelease))
        setGlobalDragActive(false);
    return false;
}

void ConsoleApplication::setGlobalDragActive(bool active)
{
    m_globalDragActive = active;
    emit globalDragActiveChanged();
}

} // namespace UserInterface
