import QtQuick 2.15
import QtGraphicalEffects 1.0
import orvenna 1.0
import Tervane.Components 2.0

// The recall scopes a preset load uses, as toggle buttons.
Item {
    id: column

    property real buttonSize: metrics.controlSizeLarge
    property bool showAllScopesButton: false
    property var scopeModel: null
    property alias scopeListPosition: scopeList.currentIndex

    CommonText {
        id: caption

        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: metrics.fontSizeMedium
        text: qsTr("Recall\nScope") + phrase.isTranslatable
    }

    MouseArea {
        id: allButton

        objectName: "allScopesButton"
        anchors.top: caption.bottom
        anchors.topMargin: metrics.marginMedium
        anchors.left: parent.left
        anchors.right: parent.right
        height: visible ? column.buttonSize : 0
        visible: column.showAllScopesButton
        onClicked: {
            if (column.scopeModel)
                column.scopeModel.toggleSelectAll()
        }

        Rectangle {
            anchors.fill: parent
            radius: metrics.radiusSmall
            readonly property bool allSelected: column.scopeModel !== null && column.scopeModel.allSelected
            color: allSelected ? colors.presetItem : colors.darkGrey
            border.color: allSelected ? colors.presetItem : colors.lightGrey
        }

        CommonText {
            anchors.centerIn: parent
            font.pixelSize: metrics.fontSizeMedium
            text: qsTr("All") + phrase.isTranslatable
        }
    }

    ListView {
        id: scopeList

        objectName: "scopeList"
        anchors.top: allButton.bottom
        anchors.topMargin: metrics.marginMedium
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: metrics.marginSmall
        model: column.scopeModel
        preferredHighlightBegin: 50
        preferredHighlightEnd: 70
        highlightRangeMode: ListView.ApplyRange

        delegate: MouseArea {
            id: scopeButton

            readonly property var scope: model.modelData
            readonly property bool scopeSelected: scope.selected

            objectName: "scopeButton" + index
            width: scopeList.width
            height: scope.excluded ? 0 : column.buttonSize
            visible: !scope.excluded
            enabled: scope.scopeEnabled
            onClicked: scope.selected = !scope.selected

            Rectangle {
                objectName: "scopeBackground"
                anchors.fill: parent
                radius: metrics.radiusSmall
                color: scopeButton.scopeSelected ? colors.presetItem : colors.darkGrey
                border.color: {
                    if (scopeButton.scopeSelected)
                        return color
                    return scopeButton.enabled ? colors.lightGrey : colors.mediumGrey
                }
            }

            CommonText {
                anchors.fill: parent
                anchors.margins: metrics.marginSmall
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                font.pixelSize: metrics.fontSizeSmall
                color: scopeButton.enabled ? colors.lightText : colors.lightGrey
                text: scopeButton.scope.name
            }
        }
    }

    LinearGradient {
        anchors.left: scopeList.left
        anchors.right: scopeList.right
        anchors.top: scopeList.top
        height: metrics.stripWidth / 4
        visible: !scopeList.atYBeginning
        start: Qt.point(0, 0)
        end: Qt.point(0, height)
        gradient: Gradient {
            GradientStop { position: 0; color: colors.background }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    LinearGradient {
        anchors.left: scopeList.left
        anchors.right: scopeList.right
        anchors.bottom: scopeList.bottom
        height: metrics.stripWidth / 4
        visible: !scopeList.atYEnd
        start: Qt.point(0, height)
        end: Qt.point(0, 0)
        gradient: Gradient {
            GradientStop { position: 0; color: colors.background }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
