import QtQuick 2.15
import Qt.labs.folderlistmodel 2.1
import Tervane.Components 2.0

// Chooses a time zone of the operating system: a region, then a location in it.
View {
    id: root

    readonly property url _zoneFolder: "file:///usr/share/zoneinfo/posix"
    property bool _showingRegions: true

    signal zoneChosen(url zone)

    // The grid lets go of the model while the model moves, so no delegate outlives its row.
    function _moveTo(folder, showingRegions) {
        grid.visible = false
        grid.model = null
        _showingRegions = showingRegions
        zones.showFiles = !showingRegions
        zones.folder = folder
        grid.model = zones
        grid.visible = true
    }

    title: (_showingRegions ? qsTr("Select region") : qsTr("Select location")) + phrase.isTranslatable
    subtitle: qsTr("Change Time Zone") + phrase.isTranslatable
    titleColor: colors.sessionColumn
    backgroundColor: colors.channelLightBg

    FolderListModel {
        id: zones
        folder: root._zoneFolder
        rootFolder: root._zoneFolder
        sortField: FolderListModel.Name
        showOnlyReadable: true
        showDirsFirst: true
        showFiles: false
    }

    MenuItem {
        id: returnItem
        objectName: "returnItem"
        anchors { top: parent.top; topMargin: metrics.stripMargin; horizontalCenter: parent.horizontalCenter }
        height: root._showingRegions ? 0 : metrics.menuItemSize
        visible: !root._showingRegions
        text: qsTr("Return to Region List") + phrase.isTranslatable
        icon: "img/mainmenu/language"
        iconColor: colors.sessionColumn
        onClicked: root._moveTo(root._zoneFolder, true)
    }

    GridView {
        id: grid
        objectName: "zoneGrid"
        anchors { top: returnItem.bottom; bottom: parent.bottom; left: parent.left; right: parent.right
                  leftMargin: metrics.stripWidth; rightMargin: metrics.stripWidth }
        cellWidth: metrics.stripWidth * 2
        cellHeight: metrics.stripWidth
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: zones
        header: Item {
            width: 1
            height: metrics.stripWidth / 2
        }

        delegate: MenuItem {
            objectName: "zone_" + fileName
            width: grid.cellWidth
            text: fileName.replace("_", " ")
            icon: fileIsDir ? "img/mainmenu/language" : "img/common/clock"
            iconColor: Qt.hsla(((fileIsDir ? 0.1 : 0.5) + index / 40) % 1, 0.5, 0.5, 1)
            onClicked: {
                if (fileIsDir)
                    root._moveTo(fileURL, false)
                else
                    root.zoneChosen(fileURL)
            }
        }
    }
}
