import QtQuick 2.15
import orvenna 1.0

// The session's placed macros along the top bar, in pages; while the macro view is on top the tiles
// are dragged between the bar and the view's list.
Item {
    id: bar
    objectName: "macroBar"

    readonly property int screens: Math.max(2, settings.numberOfScreens)
    readonly property int pageSize: 10 * (screens - 1)
    readonly property real delegateWidth: settings.screenWidth * (screens - 1) / pageSize
    readonly property real pageWidth: delegateWidth * pageSize
    readonly property var macros: uiModel.session.macros
    readonly property int pageCount: Math.max(1, Math.ceil(macros.count / pageSize))
    readonly property bool macroViewOnTop: viewStack.currentItem !== null && viewStack.topViewName() === "Macros"
    property int currentPage: 0
    property Item draggedTile: null
    property alias macroManager: manager

    property bool _appendPending: false
    property real _swipeStartX: 0

    function showPage(page) {
        currentPage = Math.max(0, Math.min(page, pageCount - 1))
        pageAnimation.to = currentPage * pageWidth
        pageAnimation.restart()
    }

    function _endDrag() {
        if (draggedTile)
            draggedTile.endDrag(false)
    }

    MacroManager {
        id: manager
    }


    DropArea {
        objectName: "barDropArea"
        anchors.fill: parent
        keys: ["listMacro"]
        onDropped: {
            const macroIndex = drop.source.macroIndex
            drop.source.takeFromList()
            bar._appendPending = true
            manager.addMacro(macroIndex, bar.macros.count)
            bar._appendPending = false
            drop.accept()
        }
    }

    ListView {
        id: list
        objectName: "macroList"

        width: bar.pageWidth
        height: parent.height
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        interactive: bar.draggedTile === null
        model: bar.macros

        onDragStarted: bar._swipeStartX = contentX
        onDragEnded: {
            if (bar.macroViewOnTop)
                return
            cancelFlick()
            const moved = contentX - bar._swipeStartX
            bar.showPage(bar.currentPage + (moved > 0 ? 1 : (moved < 0 ? -1 : 0)))
        }

        footer: Item {
            readonly property int rest: bar.macros.count % bar.pageSize
            width: rest === 0 || bar.macroViewOnTop ? 0 : (bar.pageSize - rest) * bar.delegateWidth
            height: list.height
        }

        delegate: Item {
            id: slot

            readonly property int barIndex: index

            width: bar.delegateWidth
            height: list.height

            DropArea {
                anchors.fill: parent
                keys: ["barMacro"]
                onEntered: {
                    if (drag.source.barIndex !== slot.barIndex)
                        bar.macros.swapMacros(drag.source.barIndex, slot.barIndex)
                }
            }

            MacroDelegate {
                id: tile
                objectName: "barTile"

                readonly property int macroIndex: model.macroIndex !== undefined ? model.macroIndex : -1
                readonly property int barIndex: slot.barIndex
                property bool dragging: false

                function endDrag(drop) {
                    if (!dragging)
                        return
                    if (drop)
                        Drag.drop()
                    dragging = false
                    bar.draggedTile = null
                    settle()
                }

                function _run() {
                    manager.runMacro(macroIndex, checkable ? !checked : undefined)
                }

                width: slot.width
                height: slot.height
                z: dragging ? 10000 : 0
                scale: bar.draggedTile === null ? 1 : (dragging ? 1.2 : 0.7)
                title: manager.name(macroIndex)
                icon: manager.iconUrl(macroIndex)
                color: manager.color(macroIndex)
                iconRotation: manager.iconRotation(macroIndex)
                checkable: manager.isCheckable(macroIndex)
                checked: manager.isChecked(macroIndex)
                drag.target: dragging ? tile : null
                Drag.active: dragging
                Drag.keys: ["barMacro"]
                Drag.source: tile
                Drag.hotSpot.x: width / 2
                Drag.hotSpot.y: height / 2

                onClicked: {
                    if (!bar.macroViewOnTop)
                        _run()
                }
                onPressAndHold: {
                    if (bar.macroViewOnTop) {
                        lift(window)
                        dragging = true
                        bar.draggedTile = tile
                    } else {
                        _run()
                    }
                }
                onReleased: endDrag(true)
                onCanceled: endDrag(false)
            }
        }

        NumberAnimation {
            id: pageAnimation
            target: list
            property: "contentX"
            duration: 200
        }
    }

    // An empty bar opens the macro view.
    MouseArea {
        objectName: "emptyBarArea"
        anchors.fill: parent
        enabled: bar.macros.count === 0
        onPressAndHold: window.openMacroView()
    }

    // Drags across a page edge page the bar by one tile.
    Timer {
        interval: 50
        repeat: true
        running: bar.draggedTile !== null
        onTriggered: {
            const tile = bar.draggedTile
            const left = tile.mapToItem(bar, 0, 0).x
            if (left + tile.width > bar.pageWidth && bar.macros.count > bar.pageSize)
                list.contentX = Math.min(list.contentX + bar.delegateWidth, list.contentWidth - bar.pageWidth)
            else if (left < 0)
                list.contentX = Math.max(list.contentX - bar.delegateWidth, -5)
        }
    }

    Connections {
        target: bar.macros
        function onRowsInserted() {
            bar.showPage(bar._appendPending ? bar.pageCount - 1 : 0)
        }
        function onRowsRemoved() {
            if (bar.currentPage > bar.pageCount - 1)
                bar.showPage(bar.pageCount - 1)
        }
    }

    onMacroViewOnTopChanged: {
        if (macroViewOnTop)
            return
        _endDrag()
        showPage(0)
    }

    Row {
        objectName: "pageIndicator"
        x: settings.screenWidth * (bar.screens - 1) + metrics.marginMedium
        anchors.bottom: parent.bottom
        anchors.bottomMargin: metrics.marginSmall
        spacing: metrics.marginSmall
        visible: bar.pageCount > 1

        Repeater {
            model: bar.pageCount > 1 ? bar.pageCount : 0
            Rectangle {
                objectName: "pageDot"
                width: metrics.marginMedium
                height: width
                radius: width / 2
                color: index === bar.currentPage ? colors.lightText : colors.black
                border.color: index === bar.currentPage ? colors.lightText : "white"
                border.width: 1
            }
        }
    }
}
