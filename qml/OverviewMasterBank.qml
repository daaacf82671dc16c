import QtQuick 2.15
import orvenna 1.0
import Tervane.Worksurface 1.0

// The master bank column of the overview: its slots on the surface's master section.
Item {
    id: column

    property var overview: null
    property int mode: OverviewMode.None
    property bool bindingsEnabled: false
    readonly property var bank: uiModel.masterBank

    height: metrics.outputBlockHeight + metrics.stripMargin
    clip: true

    Row {
        Repeater {
            model: column.bank
            delegate: OverviewChannelDelegate {
                overview: column.overview
                channel: model.channel || null
                sourceModel: column.bank
                sourceIndex: index
                editMode: column.mode === OverviewMode.Edit
                clicksEnabled: column.mode === OverviewMode.None
                bindingsActive: column.bindingsEnabled
                sectionIndex: Surface.masterSectionIndex
                stripIndex: index
                onChannelDropped: column.overview.dropOnBankSlot(drop, column.bank, index)
            }
        }
    }
}
