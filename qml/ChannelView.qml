import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// The fader banks in layers, the master bank at the right and the control-group spill and spillset
// overlays; the strips of the current layer drive the surface.
View {
    id: channelView

    property var model: null
    property int currentLayerIndex: 0
    property int visibleBankCount: settings.numberOfScreens - (window.masterBankActive ? 1 : 0)
    property int numberOfStripsToHideDataFrom: 0
    property int previousLayerIndex: 0
    property int minVisibleIndex: 0
    property int maxVisibleIndex: Math.max(0, visibleBankCount - 1)
    readonly property int cgSpillPosition: Math.min(preferences.cgSpillPosition, settings.numberOfScreens - 1)
    readonly property int cgSpillWorksurfaceIndex: settings.numberOfScreens - 1 - cgSpillPosition
    readonly property bool isTopChannelView: viewStack.currentItem === channelView
    readonly property bool resetSurface: uiModel.session.sessionLoading || window.dimSurface || Surface.isCalibrating
    readonly property bool automixerBlockVisible: automixer.mixerAEnabled || automixer.mixerBEnabled
    readonly property int _lastSection: settings.numberOfScreens - 1
    readonly property int _pinnedCount: uiModel.pinnedChannels.length
    readonly property bool _shownOrCovered: viewStatus === ViewStatus.Active || viewStatus === ViewStatus.Overlapped
    readonly property var _sessionPreferences: uiModel.session.preferences
    property bool _restartAnimation: false

    // Whether the strip at this surface position may drive the surface.
    function stripMayDrive(section, stripIndex) {
        if (window.showCGSpill && section === cgSpillWorksurfaceIndex)
            return false
        return !(section === _lastSection && window.showSpillset
                 && stripIndex >= settings.channelsPerBank - _pinnedCount)
    }

    function _layerOf(bankIndex) {
        return visibleBankCount > 0 ? Math.floor(bankIndex / visibleBankCount) : 0
    }

    function _showLayers(fromLayer, toLayer) {
        minVisibleIndex = Math.min(fromLayer, toLayer) * visibleBankCount
        maxVisibleIndex = (Math.max(fromLayer, toLayer) + 1) * visibleBankCount - 1
    }

    function recomputeVisibleRange() {
        const layer = Math.max(0, currentLayerIndex)
        _showLayers(layer, layer)
        grid.currentIndex = minVisibleIndex
    }

    function _placeContent(layer) {
        // Written twice so that a repeated target is still applied.
        grid.contentY = -1
        grid.contentY = Math.max(0, layer) * height
    }

    function _changeLayer() {
        const target = Math.max(0, currentLayerIndex)
        if (_sessionPreferences.animateLayerChange && _shownOrCovered) {
            const previous = Math.max(0, previousLayerIndex)
            layerAnimation.from = previous * height
            layerAnimation.to = target * height
            previousLayerIndex = currentLayerIndex
            if (jumpTimer.running) {
                _showLayers(previous, target)
                layerAnimation.stop()
                _restartAnimation = false
                _placeContent(target)
                recomputeVisibleRange()
            } else if (layerAnimation.running) {
                _restartAnimation = true
            } else {
                _showLayers(previous, target)
                layerAnimation.start()
            }
            jumpTimer.restart()
            return
        }
        previousLayerIndex = currentLayerIndex
        _placeContent(target)
        recomputeVisibleRange()
    }

    viewMode: ViewMode.ChannelView
    backgroundColor: "transparent"
    titleColor: colors.channelColor(uiModel.currentSelection ? uiModel.currentSelection.type : Orvenna.StripTypeInput)
    floatingViewBottomMargin: metrics.outputBlockHeight

    onCurrentLayerIndexChanged: _changeLayer()
    onHeightChanged: _placeContent(currentLayerIndex)
    onVisibleBankCountChanged: recomputeVisibleRange()
    onResetSurfaceChanged: {
        const tapTempo = uiModel.session.globalTapTempoControl
        if (resetSurface) {
            tapTempo.ledFlashingEnabled = false
            window.resetCurrentLayer()
        } else {
            tapTempo.ledFlashingEnabled = true
        }
        window.enableLayerButtons(!resetSurface)
        window.enableSnapshotButtons(!resetSurface)
        window.enableOverviewAndSpillsetButtons(!resetSurface)
    }
    onAutomixerBlockVisibleChanged: {
        if (!automixerBlockVisible && channelContent.selectedBlockType === StripBlockType.AmmBlock)
            window.clearSelectedChannelBlock()
    }
    Component.onCompleted: {
        _placeContent(currentLayerIndex)
        recomputeVisibleRange()
        if (resetSurface)
            resetSurfaceChanged()
    }

    Connections {
        target: window
        function onMasterBankActiveChanged() { channelView.recomputeVisibleRange() }
    }

    Connections {
        target: channelView._sessionPreferences
        function onAuxesToFadersEnabledChanged() {
            if (channelView._shownOrCovered && channelContent.selectedAuxIndex !== -1) {
                window.selectChannelBlock(StripBlockType.OutputBlock)
                channelContent.selectedAuxIndex = -1
            }
        }
    }

    Connections {
        target: uiModel.cgSpillModel
        function onLengthChanged() {
            if (window.showCGSpill && uiModel.cgSpillModel.length === 0)
                window.enableCgSpill(null, false)
        }
    }

    Timer {
        id: jumpTimer
        interval: 150
    }

    NumberAnimation {
        id: layerAnimation
        target: grid
        property: "contentY"
        duration: 250
        easing.type: Easing.OutCubic
        onFinished: {
            if (channelView._restartAnimation) {
                channelView._restartAnimation = false
                from = grid.contentY
                to = Math.max(0, channelView.currentLayerIndex) * channelView.height
                channelView._showLayers(channelView._layerOf(channelView.minVisibleIndex),
                                        Math.max(0, channelView.currentLayerIndex))
                start()
            } else {
                channelView.recomputeVisibleRange()
            }
        }
    }

    GridView {
        id: grid
        objectName: "bankGrid"
        anchors {
            top: parent.top
            left: parent.left
        }
        width: settings.screenWidth * Math.max(1, channelView.visibleBankCount)
        height: channelView.height
        interactive: false
        cellWidth: settings.screenWidth
        cellHeight: Math.max(1, channelView.height)
        cacheBuffer: settings.maxBankCount * settings.screenHeight
        model: channelView.model

        delegate: Item {
            id: cell

            readonly property var bank: model.bank
            readonly property int bankIndex: index
            readonly property int bankLayer: channelView._layerOf(index)
            readonly property int section: index - bankLayer * channelView.visibleBankCount
            readonly property bool bindingsAllowed: bankLayer === window.currentLayer && channelView.visible
                                                    && !window.dimSurface && !window.worksurfaceDisabled

            objectName: "bank" + index
            width: grid.cellWidth
            height: grid.cellHeight
            visible: index >= channelView.minVisibleIndex && index <= channelView.maxVisibleIndex

            // The shown layers' strips are made at once; the others after the first frame, outside the
            // window until they are whole, so that making them asks the window for no frames. A hidden
            // layer that is shown is finished at once, and laid out before any press reaches it.
            property Loader _strips: Loader {
                asynchronous: cell.bankIndex < channelView.minVisibleIndex
                              || cell.bankIndex > channelView.maxVisibleIndex
                onLoaded: {
                    item.parent = cell
                    item.forceLayout()
                }
                sourceComponent: Row {
                    Repeater {
                        model: cell.bank
                        ChannelDelegate {
                            objectName: "strip" + index
                            width: metrics.stripWidth
                            height: cell.height
                            channel: model.channel ? model.channel : null
                            sectionIndex: cell.section
                            stripIndex: index
                            hideBlocks: (cell.bankIndex + 1) % settings.numberOfScreens === 0
                                        && !channelView.isTopChannelView && !window.masterBankActive
                            bindingsActive: cell.bindingsAllowed && channelView.stripMayDrive(cell.section, index)
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: masterBankArea
        objectName: "masterBank"
        x: settings.screenWidth * channelView.visibleBankCount
        width: settings.screenWidth
        height: channelView.height
        active: window.masterBankActive
        sourceComponent: Row {
            Repeater {
                model: uiModel.masterBank
                ChannelDelegate {
                    objectName: "masterStrip" + index
                    width: metrics.stripWidth
                    height: masterBankArea.height
                    channel: model.channel ? model.channel : null
                    sectionIndex: Surface.masterSectionIndex
                    stripIndex: index
                    hideBlocks: !channelView.isTopChannelView
                    bindingsActive: channelView.visible && !window.dimSurface && !window.worksurfaceDisabled
                                    && channelView.stripMayDrive(Surface.masterSectionIndex, index)
                }
            }
        }
    }

    Rectangle {
        id: spill
        objectName: "cgSpill"
        x: settings.screenWidth * (settings.numberOfScreens - 1 - channelView.cgSpillPosition)
        width: settings.screenWidth
        height: channelView.height
        visible: window.showCGSpill
        color: colors.background
        border.width: 8
        border.color: Qt.darker(colors.cgChannel, 2)

        Row {
            anchors {
                fill: parent
                margins: spill.border.width
            }

            Repeater {
                model: window.showCGSpill ? uiModel.cgSpillModel : null
                ChannelDelegate {
                    objectName: "spillStrip" + index
                    width: (spill.width - 2 * spill.border.width) / settings.channelsPerBank
                    height: parent.height
                    channel: model.channel ? model.channel : null
                    sectionIndex: channelView.cgSpillWorksurfaceIndex
                    stripIndex: index
                    hideBlocks: !channelView.isTopChannelView && channelView.cgSpillPosition === 0
                    bindingsActive: channelView.visible && !window.dimSurface && !window.worksurfaceDisabled
                }
            }
        }
    }

    Row {
        id: spillset
        objectName: "spillset"
        anchors.right: parent.right
        height: channelView.height
        visible: window.showSpillset

        Repeater {
            model: window.showSpillset ? uiModel.pinnedChannels : null
            ChannelDelegate {
                objectName: "pinnedStrip" + index
                width: metrics.stripWidth
                height: spillset.height
                channel: model.channel ? model.channel : null
                sectionIndex: Surface.masterSectionIndex
                stripIndex: settings.channelsPerBank - channelView._pinnedCount + index
                hideBlocks: false
                bindingsActive: channelView.visible && !window.dimSurface && !window.worksurfaceDisabled
            }
        }
    }

    LayerIndicator {
        anchors.fill: parent
        currentLayerIndex: channelView.currentLayerIndex
        visibleBankCount: channelView.visibleBankCount
    }

    ChannelViewRotaries {
        bindingsActive: channelView.isTopChannelView && !window.dimSurface && !window.worksurfaceDisabled
    }
}
