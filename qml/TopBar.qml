import QtQuick 2.5
import orvenna 1.0
import Tervane.Components 2.0

// The bar along the top of the console screens: macros on the left; on the master screen the menu
// button, solo and spill buttons, the top view's actions, session, time and the top view's title.
Item {
    id: topBar

    signal titleClicked()
    signal closeAllPressed()

    property var actions: viewStack.topBarItem ? viewStack.topBarItem.topBarActions : []
    property string title: viewStack.topBarItem ? viewStack.topBarItem.title : ""
    property string subtitle: viewStack.topBarItem ? viewStack.topBarItem.subtitle : ""
    property color titleColor: {
        if (viewStack.topBarItem)
            return viewStack.topBarItem.titleColor
        return viewStack.currentItem ? viewStack.currentItem.titleColor : "transparent"
    }
    property bool showCloseAll: viewStack.stackSize > 2
    property bool showClearSolos: soloChannel.soloEnabledCount > 0
    property int numberOfSnapshots: uiModel.session.snapshots.count
    property int currentSnapshotIndex: _currentSnapshot ? _currentSnapshot.indexInSession : 0
    property string currentSnapshotName: _currentSnapshot ? _currentSnapshot.name : ""
    property string sessionTitle: sessionManager.untitledSession ? qsTr("Session") + phrase.isTranslatable
                                                                 : sessionManager.sessionFileName
    property string snapshotTitle: currentSnapshotName + " (" + currentSnapshotIndex + qsTr(" of ")
                                   + numberOfSnapshots + ")" + phrase.isTranslatable
    property alias leftBar: macroBar.item
    // The right end of the part of the bar the user sees, and whether the master-screen part keeps
    // to it while the master screen is out of sight.
    property real seenRight: width
    property bool keepsToSeenPart: false

    property var _currentSnapshot: uiModel.session.currentSnapshot
    property bool _completed: false
    readonly property bool subActionsShown: {
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i].expanded)
                return true
        }
        return false
    }

    implicitHeight: metrics.macroBarHeight + metrics.stripMargin
    // Open sub-actions hang over the notifications below the bar and take their own clicks; a lock
    // screen still covers them.
    z: subActionsShown && !window.dimSurface ? notificationAreaHost.z + 0.5 : 0

    Component.onCompleted: _completed = true

    // Channel layers never show through along the top of the screen.
    Rectangle {
        anchors.fill: parent
        color: colors.background
    }

    Rectangle {
        id: bar

        anchors.fill: parent
        anchors.topMargin: metrics.stripMargin
        anchors.bottomMargin: metrics.stripMargin / 2
        color: colors.menuBg

        Rectangle {
            id: stripe

            objectName: "topBarStripe"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 4
            color: topBar._completed ? topBar.titleColor : colors.menuBg

            Behavior on color {
                ColorAnimation { duration: metrics.fastTime }
            }
        }
    }

    // Reaches below the bar, so that a macro cannot be dropped into the gap under it.
    Loader {
        id: macroBar

        anchors.left: bar.left
        anchors.top: bar.top
        anchors.bottom: bar.bottom
        anchors.bottomMargin: -4
        width: Math.max(0, masterPart.x - bar.x)
        source: "qrc:/MacroBar.qml"
    }

    Item {
        id: masterPart

        x: (topBar.keepsToSeenPart ? Math.min(bar.width, topBar.seenRight) : bar.width) - width
        anchors.top: bar.top
        anchors.bottom: bar.bottom
        width: settings.screenWidth

        Row {
            id: leftButtons

            objectName: "leftButtons"
            height: parent.height

            TopBarItem {
                id: menuButton

                property bool blocked: false

                objectName: "menuButton"
                width: metrics.stripWidth
                height: parent.height
                bgColor: colors.menuButtonOn

                onClicked: {
                    if (!blocked)
                        window.openMainMenu()
                    blocked = false
                }

                // A long press takes a screenshot instead of opening the menu.
                Timer {
                    objectName: "screenshotTimer"
                    interval: metrics.slowTime * 5
                    running: menuButton.pressed
                    onTriggered: {
                        menuButton.blocked = true
                        window.takeScreenshot()
                    }
                }

                Image {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -menuButton.bottomMargin / 2
                    width: parent.width / 2
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    source: "img/common/tervane"
                }

                Loader {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: metrics.marginLarge
                    active: wrexaController.rackUpdating
                    sourceComponent: systemWarningIconComponent
                }
            }

            TopBarMenuItem {
                objectName: "clearSolosButton"
                width: visible ? metrics.stripWidth * 0.75 : 0
                height: parent.height
                visible: topBar.showClearSolos
                imageSource: "img/indicators/solobutton"
                text: qsTr("Clear Solos") + phrase.isTranslatable
                onClicked: soloChannel.clearSolos()
            }

            TopBarMenuItem {
                objectName: "closeSpillButton"
                width: visible ? metrics.stripWidth * 0.75 : 0
                height: parent.height
                visible: window.showCGSpill
                imageSource: "img/indicators/close_spill"
                text: qsTr("Close %1 Spill").arg(window.spilledCgChannelName) + phrase.isTranslatable
                onClicked: window.showCGSpill = false
            }

            Repeater {
                model: topBar.actions

                TopBarMenuItem {
                    id: actionItem

                    readonly property var action: modelData
                    readonly property var subActions: action.subActions

                    objectName: "actionItem"
                    width: metrics.stripWidth * 0.75
                    height: leftButtons.height
                    visible: action.enabled
                    text: action.text
                    imageSource: action.iconSource
                    highlightColor: action.highlightColor
                    highlightEnabled: action.highlightEnabled
                    bgColor: {
                        if (action.checked)
                            return colors.menuButtonChecked
                        return action.expanded ? pressedBgColor : colors.menuButtonOff
                    }
                    pressedBgColor: Qt.darker(colors.menuButtonOff, 1.5)
                    onClicked: action.trigger()

                    // The sub-actions hang below the expanded action, framed in the stripe's colour.
                    Rectangle {
                        anchors.horizontalCenter: subActionColumn.horizontalCenter
                        anchors.top: subActionColumn.top
                        width: subActionColumn.width + 8
                        height: actionItem.action.expanded
                                ? actionItem.subActions.length * (actionItem.height + metrics.marginExtraSmall)
                                : 0
                        visible: height > 0
                        color: colors.background
                        border.width: 4
                        border.color: stripe.color

                        Behavior on height {
                            NumberAnimation { duration: metrics.fastTime }
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        visible: actionItem.action.expanded
                        color: colors.background
                    }

                    Column {
                        id: subActionColumn

                        y: actionItem.height - 2
                        width: actionItem.width
                        spacing: metrics.marginExtraSmall

                        Repeater {
                            model: actionItem.subActions

                            TopBarMenuItem {
                                readonly property var subAction: modelData

                                objectName: "subActionItem"
                                width: actionItem.width
                                height: actionItem.action.expanded ? actionItem.height : 0
                                opacity: actionItem.action.expanded ? 1 : 0
                                visible: opacity > 0
                                bottomMargin: 0
                                active: subAction.enabled
                                text: subAction.text
                                imageSource: subAction.iconSource
                                bgColor: subAction.checked ? colors.menuButtonChecked : colors.menuButtonOff
                                onClicked: subAction.trigger()

                                Behavior on height {
                                    NumberAnimation { duration: metrics.fastTime }
                                }
                                Behavior on opacity {
                                    NumberAnimation { duration: metrics.fastTime }
                                }
                            }
                        }
                    }
                }
            }
        }

        Column {
            id: sessionArea

            objectName: "sessionArea"
            anchors.left: leftButtons.right
            anchors.leftMargin: metrics.marginMedium
            anchors.right: closeAllItem.left
            anchors.rightMargin: metrics.marginMedium
            anchors.verticalCenter: parent.verticalCenter

            CommonText {
                width: parent.width
                elide: Text.ElideRight
                // Beside a full action row the area is narrow: the file name gives up some size first.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: metrics.fontSizeSmall
                font.pixelSize: metrics.fontSizeLarge
                text: topBar.sessionTitle
            }

            CommonText {
                width: parent.width
                font.pixelSize: metrics.fontSizeSmall
                elide: Text.ElideRight
                text: topBar.snapshotTitle
            }

            Item {
                width: 1
                height: metrics.marginSmall
            }

            CommonText {
                width: parent.width
                visible: consoleStatus.hasAddress
                font.pixelSize: metrics.fontSizeExtraSmall
                color: colors.darkGreen
                elide: Text.ElideLeft
                text: consoleStatus.ipAddress
            }
        }

        MouseArea {
            anchors.fill: sessionArea
            onPressAndHold: window.openSessionMenu()
            onDoubleClicked: window.openSessionMenu()
        }

        CommonText {
            objectName: "time"
            anchors.right: parent.right
            anchors.rightMargin: metrics.stripBlockMargin * 2
            anchors.verticalCenter: parent.verticalCenter
            visible: topBar.title === ""
            horizontalAlignment: Text.AlignRight
            font.pixelSize: metrics.fontSizeExtraLarge
            text: clock.time
        }

        TopBarMenuItem {
            id: closeAllItem

            objectName: "closeAllItem"
            anchors.right: titleItem.left
            width: titleItem.visible ? metrics.stripWidth * 0.75 : 0
            height: parent.height
            visible: titleItem.visible
            opacity: topBar.showCloseAll ? 1 : 0
            bgColor: colors.menuButtonOn
            imageSource: "img/common/closeall"
            text: qsTr("Close All") + phrase.isTranslatable
            onClicked: topBar.closeAllPressed()
            onPressAndHold: topBar.closeAllPressed()

            Behavior on opacity {
                NumberAnimation { duration: metrics.fastTime }
            }
        }

        TopBarItem {
            id: titleItem

            objectName: "titleItem"
            anchors.right: parent.right
            width: metrics.stripWidth * 2.5
            height: parent.height
            visible: topBar.title !== ""
            bgColor: colors.menuButtonOn
            onClicked: topBar.titleClicked()
            onPressAndHold: topBar.closeAllPressed()

            Column {
                anchors.left: parent.left
                anchors.right: closeSquare.left
                anchors.rightMargin: metrics.marginMedium
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -titleItem.bottomMargin / 2

                CommonText {
                    width: parent.width
                    visible: text !== ""
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    font.pixelSize: metrics.fontSizeMedium
                    text: topBar.subtitle
                }

                CommonText {
                    objectName: "titleText"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    // A title wider than the item, such as "Incompatible Session", takes a second line.
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: metrics.fontSizeLarge
                    text: topBar.title
                }
            }

            Item {
                id: closeSquare

                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.bottomMargin: titleItem.bottomMargin
                width: height

                Image {
                    anchors.centerIn: parent
                    width: parent.width / 2
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    source: "img/common/close"
                }
            }
        }
    }
}
