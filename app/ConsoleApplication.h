#pragma once

#include <QApplication>

class RealTimeClock;

namespace UserInterface {

// The program's application object: the "Ubuntu" fonts, the organisation, the "developer" flag and
// a filter that tells QML whether a drag is in progress anywhere in the program.
class ConsoleApplication : public QApplication
{
    Q_OBJECT
    Q_PROPERTY(bool globalDragActive READ globalDragActive NOTIFY globalDragActiveChanged)
public:
    static const char *const OrganisationDomain;

    ConsoleApplication(int &argc, char **argv);

    bool globalDragActive() const { return m_globalDragActive; }
    bool developerMode() const { return m_developerMode; }
    RealTimeClock *clock() const { return m_clock; }

    // Never consumes an event.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void globalDragActiveChanged();

private:
    void setGlobalDragActive(bool active);

    bool m_globalDragActive = false;
    bool m_developerMode = false;
    RealTimeClock *m_clock = nullptr;
};

} // namespace UserInterface
