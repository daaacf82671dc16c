#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

namespace Orvenna {
class IWrexaController;
}

namespace Orvenna::Core {
class IWrexaPort;
}

namespace UserInterface {
class Port;
}

namespace Orvenna::UI {

class RackModel;
class WrexaCard;
class WrexaEmulation;

// The card-slot front end ("wrexaController"): the two card-slot ports as rows, the choice of the
// emulated card in each slot (and of the rack behind an emulated MADI card), and the requests to the
// card-slot controller, which carries them out on "EngineThread". Emulator changes are handed to
// "EngineThread" whole, one change a connect or disconnect.
class WrexaController : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int rackType READ rackType WRITE setRackType NOTIFY rackTypeChanged)
    Q_PROPERTY(Orvenna::UI::RackModel *rackModel READ rackModel CONSTANT)
    Q_PROPERTY(bool rackUpdating READ rackUpdating NOTIFY rackUpdatingChanged)

public:
    enum Roles
    {
        ModelDataRole = Qt::UserRole + 1,
    };

    WrexaController(std::shared_ptr<WrexaEmulation> emulation, QList<UserInterface::Port *> ports,
                    QList<WrexaCard *> cards, std::shared_ptr<Orvenna::IWrexaController> controller,
                    QObject *parent = nullptr);

    int rackType() const;
    void setRackType(int rackType);
    RackModel *rackModel() const { return m_rackModel; }
    // True while some card's stage rack is being updated.
    bool rackUpdating() const { return m_rackUpdating; }

    Q_INVOKABLE bool emulationEnabled(int slot_number) const;
    Q_INVOKABLE void setEmulationEnabled(int slot_number, bool set_enabled);
    // Slot indices 0 and 1; the card as a port device type, with the chosen rack behind a MADI card.
    Q_INVOKABLE void disconnectWrexaCard(ushort wrexa_slot_number);
    Q_INVOKABLE void connectWrexaCard(ushort wrexa_slot_number, int card_type);
    Q_INVOKABLE int cardTivaVersionAvailableFor(int card_type) const;
    Q_INVOKABLE QString cardFPGAVersionAvailableFor(int card_type) const;
    Q_INVOKABLE void requestCardStatus(UserInterface::Port *port);
    Q_INVOKABLE void disconnectCard(UserInterface::Port *port);
    Q_INVOKABLE void updateCardFirmwareIfNeeded(UserInterface::Port *port);
    // Only local files are handed on.
    Q_INVOKABLE void updateCardTivaFirmwareTo(UserInterface::Port *port, const QUrl &firmware_file);
    Q_INVOKABLE void updateCardFpgaFirmwareTo(UserInterface::Port *port, const QUrl &firmware_file);
    Q_INVOKABLE Orvenna::UI::WrexaCard *wrexaCardFor(UserInterface::Port *port) const;
    Q_INVOKABLE void conformPortToHardware(UserInterface::Port *port);
    Q_INVOKABLE void resetPort(UserInterface::Port *port);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rackTypeChanged();
    void emulationEnabledChanged();
    void rackUpdatingChanged();
    // A slot's emulator was given the card of that port device type (Empty for none).
    void emulatedCardChosen(ushort wrexa_slot_number, int card_type);

private:
    // The slot index of a card-slot port; -1 for any other port.
    static int slotIndexOf(const UserInterface::Port *port);
    // Null when the URL is not a local file, with a warning naming the operation.
    static QString localFirmwarePath(const char *operation, const QUrl &firmwareFile);
    void updateRackUpdating();

    const std::shared_ptr<WrexaEmulation> m_emulation;
    // Owned by the I/O model; either may go first.
    QList<QPointer<UserInterface::Port>> m_ports;
    QList<QPointer<WrexaCard>> m_cards;
    const std::shared_ptr<Orvenna::IWrexaController> m_controller;
    RackModel *const m_rackModel;
    bool m_rackUpdating = false;
};

} // namespace Orvenna::UI
