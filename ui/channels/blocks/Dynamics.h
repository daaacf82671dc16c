/*
 * Declares a holder for two dynamics sections that are set and announced independently of each
 * other, both null at first.
 */
#pragma once

#include <QObject>

namespace UserInterface {

class KeyedDynamics;
class MultiDynamics;

// Holds the two dynamics sections for views that take both at once.
class Dynamics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::MultiDynamics *multiDynamics READ multiDynamics WRITE setMultiDynamics NOTIFY
                   multiDynamicsChanged)
    Q_PROPERTY(UserInterface::KeyedDynamics *keyedDynamics READ keyedDynamics WRITE setKeyedDynamics NOTIFY
                   keyedDynamicsChanged)

public:
    using QObject::QObject;

    MultiDynamics *multiDynamics() const { return m_multiDynamics; }
    // Null clears the section, and setting the current pointer again emits nothing.
    void setMultiDynamics(MultiDynamics *dynamics);
    KeyedDynamics *keyedDynamics() const { return m_keyedDynamics; }
    void setKeyedDynamics(KeyedDynamics *dynamics);

signals:
    void multiDynamicsChanged();
    void keyedDynamicsChanged();

private:
    // Borrowed and not cleared by itself, so whoever destroys the section must first set another
    // one or null here. The same goes for the pointer below.
    MultiDynamics *m_multiDynamics = nullptr;
    KeyedDynamics *m_keyedDynamics = nullptr;
};

} // namespace UserInterface
