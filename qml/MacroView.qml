import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The macros not yet on the bar; tiles are dragged between this list and the macro bar.
View {
    id: view

    readonly property int screens: Math.max(2, settings.numberOfScreens)
    readonly property real tileWidth: settings.screenWidth / 7
    readonly property real tileHeight: metrics.macroBarHeight - metrics.stripMargin
    property alias unplacedMacros: unplaced

    viewMode: ViewMode.FloatingFullscreen
    title: qsTr("Macros") + phrase.isTranslatable
    titleColor: "orange"

    // Every table row that is neither placed nor listed joins the list; a placed one leaves it.
    function rebuild() {
        const placed = uiModel.session.macros
        let position = 0
        for (let i = 0; i < manager.macroArray.length; ++i) {
            const onBar = placed.contains(i)
            const listed = unplaced.contains(i)
            if (!onBar && !listed) {
                unplaced.insertMacro(manager.name(i), i, manager.iconUrl(i), manager.color(i), position)
                ++position
            } else if (onBar && listed) {
                unplaced.removeMacro(unplaced.itemAtMacroIndex(i))
            } else if (listed) {
                ++position
            }
        }
    }

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Activating)
            rebuild()
    }

    MacroModel {
        id: unplaced
    }

    MacroManager {
        id: manager
    }

    DropArea {
        objectName: "listDropArea"
        width: settings.screenWidth * (view.screens - 1)
        height: parent.height
        keys: ["barMacro", "listMacro"]
        onDropped: {
            const macroIndex = drop.source.macroIndex
            if (drop.keys.indexOf("barMacro") >= 0) {
                manager.removeMacro(macroIndex)
                unplaced.insertMacro(manager.name(macroIndex), macroIndex, manager.iconUrl(macroIndex),
                                     manager.color(macroIndex), unplaced.count)
            } else {
                const row = drop.source.listIndex
                unplaced.removeMacroAt(row)
                unplaced.insertMacro(manager.name(macroIndex), macroIndex, manager.iconUrl(macroIndex),
                                     manager.color(macroIndex), row)
            }
            drop.accept()
        }

        GridView {
            id: grid
            objectName: "unplacedGrid"

            property Item draggedTile: null

            anchors.fill: parent
            anchors.topMargin: metrics.marginLarge
            cellWidth: view.tileWidth
            cellHeight: view.tileHeight
            interactive: draggedTile === null
            clip: true
            model: unplaced

            delegate: Item {
                id: cell

                width: grid.cellWidth
                height: grid.cellHeight

                MacroDelegate {
                    id: tile
                    objectName: "listTile"

                    readonly property int macroIndex: model.macroIndex !== undefined ? model.macroIndex : -1
                    readonly property int listIndex: index
                    property bool dragging: false

                    function takeFromList() {
                        unplaced.removeMacroAt(listIndex)
                    }

                    function endDrag() {
                        if (!dragging)
                            return
                        Drag.drop()
                        dragging = false
                        grid.draggedTile = null
                        settle()
                    }

                    width: cell.width
                    height: cell.height
                    z: dragging ? 10000 : 0
                    scale: grid.draggedTile === null ? 1 : (dragging ? 1.2 : 0.7)
                    title: manager.name(macroIndex)
                    icon: manager.iconUrl(macroIndex)
                    color: manager.color(macroIndex)
                    iconRotation: manager.iconRotation(macroIndex)
                    checkable: manager.isCheckable(macroIndex)
                    checked: manager.isChecked(macroIndex)
                    drag.target: dragging ? tile : null
                    Drag.active: dragging
                    Drag.keys: ["listMacro"]
                    Drag.source: tile
                    Drag.hotSpot.x: width / 2
                    Drag.hotSpot.y: height / 2

                    onPressAndHold: {
                        lift(window)
                        dragging = true
                        grid.draggedTile = tile
                    }
                    onReleased: endDrag()
                    onCanceled: {
                        dragging = false
                        grid.draggedTile = null
                        settle()
                    }
                }
            }
        }
    }

    Repeater {
        model: unplaced.count === 0 ? view.screens - 1 : 0
        CommonText {
            objectName: "noMacrosText"
            x: settings.screenWidth * index
            width: settings.screenWidth
            height: view.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: metrics.fontSizeLarge
            text: qsTr("No macros left. Drag them back from Macro bar to here.") + phrase.isTranslatable
        }
    }

    CommonText {
        objectName: "dragHint"
        x: settings.screenWidth * (view.screens - 1)
        width: settings.screenWidth
        height: view.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        font.pixelSize: metrics.fontSizeLarge
        text: qsTr("Drag macros to the macro bar or away from the macro bar.") + phrase.isTranslatable
    }
}
