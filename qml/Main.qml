import QtQuick 2.5
import orvenna 1.0
import Tervane.Worksurface 1.0

// The console window for a hardware surface, without menu bar and scroll view.
Item {
    height: settings.screenHeight
    width: settings.screenWidth * settings.numberOfScreens

    Component.onCompleted: {
        Surface.settings.type = SurfaceSettings.Hardware
        Surface.settings.mode = settings.consoleType === ConsoleSettings.TervaneQesk
            ? SurfaceSettings.Qesk : SurfaceSettings.Zorlo
        Surface.connect()
    }

    Loader {
        anchors.fill: parent
        focus: true
        sourceComponent: Window {
            anchors.fill: parent
            focus: true
        }
    }
}
