import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// Covers the console window while a session loads and shows how far the snapshots are.
Item {
    id: indicator

    property real snapshotProgress: 0.0
    property bool showProgressIndicator: true
    property bool showSpinner: false
    property string progressString: ""
    property string loadingString: ""
    readonly property string sessionName: sessionManager.loadingSessionFilename
    readonly property bool isFirstSession: sessionManager.firstSession
    readonly property bool isNewSession: sessionName === ""

    function showIndicator() {
        progressString = ""
        loadingString = ""
        showSpinner = isNewSession
        fadeOut.stop()
        fadeIn.start()
    }

    function snapshotPreLoadingProgress(current, total) {
        if (total > 2) {
            showProgressIndicator = true
            showSpinner = false
            snapshotProgress = current / total * 100.0
            progressString = qsTr("%1 of %2").arg(current).arg(total) + phrase.isTranslatable
        } else {
            // One or two snapshots would flash the ring only briefly.
            showSpinner = true
            snapshotProgress = 100.0
        }
    }

    function snapshotPreLoadingFinished() {
        showSpinner = true
        loadingString = qsTr("Loading channel data") + phrase.isTranslatable
        progressString = ""
    }

    function hideIndicator() {
        fadeIn.stop()
        fadeOut.start()
    }

    function _hidden() {
        visible = false
        snapshotProgress = 0
        showProgressIndicator = true
        showSpinner = true
        loadingString = ""
        window.preLoadViews()
    }

    // Made last in the console window, it covers the views and the top bar; the notification
    // area, the lock and the section updates stay above it.
    anchors.fill: parent
    visible: false
    opacity: 0

    // A busy event loop can let the window drop the indicator before the fade-out has ended.
    Component.onDestruction: {
        if (fadeOut.running)
            _hidden()
    }

    NumberAnimation {
        id: fadeIn

        target: indicator
        property: "opacity"
        to: 1
        duration: metrics.mediumTime
        onStarted: {
            indicator.visible = true
            indicator.snapshotProgress = 0
            indicator.progressString = ""
            if (indicator.isNewSession)
                indicator.loadingString = indicator.isFirstSession
                        ? qsTr("Loading snapshots") + phrase.isTranslatable
                        : qsTr("Creating new session") + phrase.isTranslatable
            else
                indicator.loadingString = qsTr("Loading snapshot data from\n%1").arg(indicator.sessionName)
                        + phrase.isTranslatable
        }
    }

    NumberAnimation {
        id: fadeOut

        target: indicator
        property: "opacity"
        to: 0
        duration: metrics.mediumTime
        onStopped: indicator._hidden()
    }


    Connections {
        target: sessionManager
        function onSnapshotPreLoadingProgress(current, total) { indicator.snapshotPreLoadingProgress(current, total) }
        function onSnapshotPreLoadingFinished() { indicator.snapshotPreLoadingFinished() }
    }

    Rectangle {
        anchors.fill: indicator
        color: colors.background
        opacity: 0.8
    }

    Item {
        id: masterScreen

        anchors.right: indicator.right
        anchors.top: indicator.top
        anchors.bottom: indicator.bottom
        width: settings.screenWidth

        Column {
            id: content

            anchors.centerIn: masterScreen
            width: masterScreen.width
            spacing: metrics.marginMedium

            Item {
                id: ring

                anchors.horizontalCenter: content.horizontalCenter
                width: metrics.stripWidth * 2
                height: width

                CircularProgressBar {
                    objectName: "progressRing"
                    anchors.fill: ring
                    lineColor: colors.lightText
                    currentValue: indicator.snapshotProgress
                    visible: indicator.showProgressIndicator
                }

                Image {
                    objectName: "snapshotIcon"
                    anchors.centerIn: ring
                    width: ring.width / 2
                    height: width
                    sourceSize.width: width * 2
                    fillMode: Image.PreserveAspectFit
                    source: "img/mainmenu/snapshots"
                    visible: !indicator.showSpinner
                }

                Image {
                    id: spinner

                    objectName: "spinner"
                    anchors.centerIn: ring
                    width: ring.width / 2
                    height: width
                    sourceSize.width: width * 2
                    fillMode: Image.PreserveAspectFit
                    source: "img/common/rotary"
                    visible: indicator.showSpinner

                    RotationAnimation on rotation {
                        from: 0
                        to: 360
                        duration: 2000
                        loops: Animation.Infinite
                        running: spinner.visible && indicator.visible
                    }
                }
            }

            Text {
                objectName: "progressText"
                width: content.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                font.pixelSize: metrics.fontSizeExtraLarge * 1.3
                color: colors.lightText
                visible: text !== ""
                text: indicator.progressString
            }

            Text {
                objectName: "loadingText"
                width: content.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: metrics.fontSizeExtraLarge
                color: colors.lightText
                text: indicator.loadingString
            }
        }
    }

    MouseArea {
        anchors.fill: indicator
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }
}
