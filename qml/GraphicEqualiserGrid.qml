import QtQuick 2.15

// The session's graphic equalisers over two screens: five columns per screen, three rows, filled
// column by column.
GridView {
    id: grid

    property bool showSafe: true
    property int minHighlightIndex: -1
    property int maxHighlightIndex: -1
    property var isPicked: function(item) { return false }
    property var isActive: function(item) { return false }
    property var isExcluded: function(item) { return false }

    signal itemClicked(var item)

    width: settings.screenWidth * 2
    height: settings.screenHeight * 0.41
    flow: GridView.FlowTopToBottom
    cellWidth: settings.screenWidth / 5
    cellHeight: height / 3
    interactive: false
    model: uiModel.session.graphicEqModel

    delegate: GraphicEqualiserDelegate {
        objectName: "geqDelegate"
        width: grid.cellWidth
        height: grid.cellHeight
        item: modelData
        number: index + 1
        showSafe: grid.showSafe
        picked: grid.isPicked(modelData)
        active: grid.isActive(modelData)
        enabled: !grid.isExcluded(modelData)
        opacity: enabled ? 1 : 0.7
        minHighlightIndex: active ? grid.minHighlightIndex : -1
        maxHighlightIndex: active ? grid.maxHighlightIndex : -1
        onClicked: grid.itemClicked(modelData)
    }
}
