#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

namespace UserInterface {
class IMeter;
class SpectrumAnalyzer;
} // namespace UserInterface

namespace Orvenna::UI {

// The two spectrum analysers as one row of bands, each band the larger of left and right. Rows follow
// the left analyser; neither analyser is owned and either may go first. An analyser's bands never
// change, so they are taken once and read only while their analyser lives.
class RtaSpectrumAnalyserModel : public QAbstractListModel
{
    Q_OBJECT

public:
    RtaSpectrumAnalyserModel(UserInterface::SpectrumAnalyzer *left, UserInterface::SpectrumAnalyzer *right,
                             QObject *parent = nullptr);

    Q_INVOKABLE float valueAt(int index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The band value as a float, for the display role only.
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QPointer<UserInterface::SpectrumAnalyzer> m_left;
    QPointer<UserInterface::SpectrumAnalyzer> m_right;
    QVector<const UserInterface::IMeter *> m_leftBands;
    QVector<const UserInterface::IMeter *> m_rightBands;
};

} // namespace Orvenna::UI
