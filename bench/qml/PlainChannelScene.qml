import QtQuick 2.15

// The channel view's banks in layers as plain strips, every bank built through the cache buffer.
Item {
    id: scene

    property int currentLayerIndex: 0

    anchors.fill: parent

    GridView {
        id: grid
        objectName: "plainGrid"
        width: settings.screenWidth * settings.numberOfScreens
        height: scene.height
        interactive: false
        cellWidth: settings.screenWidth
        cellHeight: Math.max(1, scene.height)
        cacheBuffer: settings.maxBankCount * settings.screenHeight
        contentY: scene.currentLayerIndex * scene.height
        model: uiModel.banks

        delegate: Row {
            id: cell

            readonly property var bank: model.bank

            width: grid.cellWidth
            height: grid.cellHeight

            Repeater {
                model: cell.bank
                PlainStrip {
                    objectName: "plainStrip"
                    width: metrics.stripWidth
                    height: cell.height
                    channel: model.channel ? model.channel : null
                }
            }
        }
    }
}
