#pragma once

#include "ui/channels/meters/IMeter.h"

#include <QAbstractListModel>
#include <QPointer>

namespace OrvennaCore {
class ISpectrumAnalyzer;
}

namespace UserInterface {

class SenderSocket;

// The band meters of a core spectrum analyser, one row per band, and the socket it measures.
class SpectrumAnalyzer : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::SenderSocket *source READ source WRITE setSource NOTIFY sourceChanged)

public:
    SpectrumAnalyzer(OrvennaCore::ISpectrumAnalyzer *analyzer, QList<IMeter *> bands, QObject *parent);

    SenderSocket *source() const;
    void setSource(SenderSocket *source);

    Q_INVOKABLE UserInterface::IMeter *itemAt(int index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

signals:
    void sourceChanged();

private:
    OrvennaCore::ISpectrumAnalyzer *const m_analyzer;
    // The meters share the analyser's parent, which may destroy them first.
    const QList<QPointer<IMeter>> m_bands;
    QPointer<SenderSocket> m_source;
};

} // namespace UserInterface
