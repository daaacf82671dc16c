import QtQuick 2.15
import QtQml 2.15
import orvenna 1.0
import Orvenna.Components 1.0
import Orvenna.Ranges 1.0
import Tervane.Components 2.0
import Tervane.Worksurface 1.0

// All graphic equalisers as thumbnails, the bands of the selected one as faders the surface follows.
View {
    id: view

    property var selectedItem: null
    property int selectionAction: GEQSelectionAction.NoAction
    property var addedItems: []
    property var removedItems: []
    property var picker: null
    // The view is preloaded in the background; its thumbnails and faders are made once it is shown.
    property bool _built: false

    readonly property var graphicEqs: uiModel.session.graphicEqModel
    readonly property bool shown: viewStatus === ViewStatus.Active || viewStatus === ViewStatus.Overlapped
    readonly property int rangeSpan: settings.numberOfScreens * settings.channelsPerBank
    readonly property real faderWidth: width / rangeSpan
    readonly property int rangeStart: faderWidth > 0 ? Math.max(0, Math.floor(faderList.contentX / faderWidth)) : 0
    readonly property bool allSafe: graphicEqs.count > 0 && graphicEqs.itemAt(0).safeEnabled
    property alias faderList: faderList

    viewMode: ViewMode.FullScreen
    title: qsTr("Graphic Equalisers") + phrase.isTranslatable
    titleColor: colors.geqMenu

    topBarActions: [
        Action {
            objectName: "copyAction"
            text: qsTr("Copy") + phrase.isTranslatable
            iconSource: "img/common/copy"
            onTriggered: view.openPicker(GEQSelectionAction.CopyAction)
        },
        Action {
            objectName: "flattenAction"
            text: qsTr("Flatten") + phrase.isTranslatable
            iconSource: "img/common/flatten"
            onTriggered: {
                if (view.selectedItem)
                    view.selectedItem.flatten()
            }
        },
        Action {
            objectName: "safeAction"
            text: view.allSafe ? qsTr("Safe On") + phrase.isTranslatable : qsTr("Safe Off") + phrase.isTranslatable
            iconSource: view.allSafe ? "img/common/padlock-closed" : "img/common/padlock-open"
            highlightEnabled: view.allSafe
            highlightColor: colors.safe
            onTriggered: view.toggleSafes()
        },
        Action {
            objectName: "gangAction"
            text: view.selectedItem && view.selectedItem.belongsToGang ? qsTr("Edit Gang") + phrase.isTranslatable
                                                                       : qsTr("Add Gang") + phrase.isTranslatable
            iconSource: "img/common/link"
            onTriggered: view.openPicker(GEQSelectionAction.GangAction)
        }
    ]

    function selectItem(item) {
        selectedItem = item
        _followAnalyser()
    }

    function toggleSafes() {
        const safe = !allSafe
        for (let i = 0; i < graphicEqs.count; ++i)
            graphicEqs.itemAt(i).safeEnabled = safe
    }

    function _followAnalyser() {
        const analyser = uiModel.spectrumAnalyzerLeft
        const source = viewStatus === ViewStatus.Active && selectedItem ? selectedItem.senderSocket : null
        if (analyser && analyser.source !== source)
            analyser.source = source
    }

    function _allItems() {
        const items = []
        for (let i = 0; i < graphicEqs.count; ++i)
            items.push(graphicEqs.itemAt(i))
        return items
    }

    function openPicker(action) {
        if (!selectedItem)
            return
        selectionAction = action
        addedItems = []
        removedItems = []
        let selected = []
        const excluded = []
        if (action === GEQSelectionAction.CopyAction) {
            excluded.push(selectedItem)
        } else {
            const gang = selectedItem.currentGang()
            selected = gang ? _allItems().filter(function(item) { return gang.contains(item) }) : [selectedItem]
        }
        picker = viewStack.openView("qrc:/GraphicEqualiserPicker.qml", "GEQ Picker", {
            selectedItems: selected,
            excludedItems: excluded,
            activeItem: selectedItem
        }, false)
        if (!picker)
            return
        picker.itemPicked.connect(_itemPicked)
        picker.itemRemoved.connect(_itemRemoved)
        picker.selectionDone.connect(_selectionDone)
    }

    function _itemPicked(item) {
        if (addedItems.indexOf(item) < 0)
            addedItems.push(item)
        const removed = removedItems.indexOf(item)
        if (removed >= 0)
            removedItems.splice(removed, 1)
    }

    function _itemRemoved(item) {
        if (removedItems.indexOf(item) < 0)
            removedItems.push(item)
        const added = addedItems.indexOf(item)
        if (added >= 0)
            addedItems.splice(added, 1)
    }

    function _selectionDone(items) {
        const source = selectedItem
        if (selectionAction === GEQSelectionAction.CopyAction) {
            items.forEach(function(item) {
                if (item !== source)
                    item.copyFrom(source)
            })
        } else if (selectionAction === GEQSelectionAction.GangAction && source) {
            const gang = source.currentGang() || gangManager.createGEQGang()
            if (gang) {
                addedItems.forEach(function(item) { item.assignToGang(gang) })
                items.forEach(function(item) {
                    if (addedItems.indexOf(item) < 0)
                        item.assignToGang(gang)
                })
                removedItems.forEach(function(item) { item.removeFromGang() })
            }
        }
        _closePicker()
    }

    function _closePicker() {
        addedItems = []
        removedItems = []
        selectionAction = GEQSelectionAction.NoAction
        if (picker) {
            picker.itemPicked.disconnect(_itemPicked)
            picker.itemRemoved.disconnect(_itemRemoved)
            picker.selectionDone.disconnect(_selectionDone)
            picker = null
        }
        gangManager.validateGangs()
    }

    onViewStatusChanged: {
        if (viewStatus === ViewStatus.Active || viewStatus === ViewStatus.Activating) {
            _built = true
            window.enableLayerButtons(false)
            if (!selectedItem && graphicEqs.count > 0)
                selectedItem = graphicEqs.itemAt(0)
        } else if (viewStatus === ViewStatus.Inactivating || viewStatus === ViewStatus.Hidden
                   || viewStatus === ViewStatus.Cached) {
            window.enableLayerButtons(true)
        }
        _followAnalyser()
    }

    Connections {
        target: snapshotManager
        function onLoadingChanged() {
            if (!snapshotManager.loading)
                view._followAnalyser()
        }
    }

    GraphicEqualiserGrid {
        id: grid
        objectName: "geqGrid"
        x: 0
        y: 0
        minHighlightIndex: view.rangeStart
        maxHighlightIndex: view.rangeStart + view.rangeSpan - 1
        isActive: function(item) { return item === view.selectedItem }
        model: view._built ? view.graphicEqs : null
        onItemClicked: item => view.selectItem(item)
    }

    RotaryControlColumn {
        objectName: "rotaries"
        anchors {
            right: parent.right
            top: parent.top
            topMargin: metrics.marginTopRotary
        }
        // Ends where the spectrum area begins, so that the spectrogram never covers the indicators.
        height: grid.height - metrics.marginTopRotary
        numberOfIndicators: 2

        rotaryIndicator1: Component {
            RotaryIndicator {
                objectName: "enableRotary"
                readonly property bool itemEnabled: view.selectedItem !== null && view.selectedItem.enabled
                active: view.viewStatus === ViewStatus.Active && view.selectedItem !== null
                color: colors.green
                primaryPrefix: itemEnabled ? qsTr("Enabled") + phrase.isTranslatable
                                           : qsTr("Disabled") + phrase.isTranslatable
                primaryText: itemEnabled ? qsTr("Click to disable") + phrase.isTranslatable
                                         : qsTr("Click to enable") + phrase.isTranslatable
                onRotaryPressed: {
                    if (view.selectedItem)
                        view.selectedItem.enabled = !view.selectedItem.enabled
                }
            }
        }

        rotaryIndicator2: Component {
            RotaryIndicator {
                objectName: "trimRotary"
                active: view.viewStatus === ViewStatus.Active && view.selectedItem !== null
                color: "orange"
                primaryText: qsTr("Trim") + phrase.isTranslatable
                primaryUnit: Unit.Decibel
                primaryValue: view.selectedItem ? view.selectedItem.outputTrim : 0
                showPrimaryZeroValue: true
                onPrimaryControlChanged: valueChange => {
                    if (view.selectedItem)
                        view.selectedItem.outputTrim += valueChange / 5
                }
            }
        }
    }

    // The selected equaliser's output spectrum across the right screen, low bands on the left.
    Item {
        id: spectrumArea
        objectName: "spectrumArea"
        anchors {
            top: grid.bottom
            right: parent.right
        }
        width: Math.min(parent.width, settings.screenWidth)
        height: metrics.controlSizeExtraLarge

        Spectrogram {
            objectName: "spectrogram"
            leftSpectrogram: uiModel.spectrumAnalyzerLeft
            // The levels in the equaliser colour.
            midColor: colors.geqHighlight
            anchors.centerIn: parent
            width: parent.height
            height: parent.width
            rotation: 90
        }
    }

    ListView {
        id: faderList
        objectName: "faderList"

        anchors {
            left: parent.left
            right: parent.right
            top: spectrumArea.bottom
            bottom: parent.bottom
        }
        orientation: ListView.Horizontal
        snapMode: ListView.SnapToItem
        flickDeceleration: 8000
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: view._built ? 32 : 0

        // While the faders scroll, the surface faders stay where they are.
        onMovingChanged: Surface.faders.restMode = moving ? RestMode.KeepCurrent : RestMode.ForceMinimum

        delegate: Item {
            id: position

            readonly property var band: view.selectedItem ? view.selectedItem.bands.itemAt(index) : null
            readonly property int offset: index - view.rangeStart
            readonly property bool bound: band !== null && offset >= 0 && offset < view.rangeSpan
                                          && !faderList.moving && view.shown
            property real rememberedGain: 0

            // Exchanges the gain with the remembered one: a first press flattens, a second restores.
            function solo() {
                if (!band)
                    return
                const gain = band.gain
                band.gain = rememberedGain
                rememberedGain = gain
            }

            objectName: "bandPosition"
            width: view.faderWidth
            height: faderList.height

            onBandChanged: {
                fader.moveTo(band ? band.gain : 0)
                rememberedGain = 0
                if (surfaceFader.touched || surfaceFader.mode === FaderBinding.Free)
                    surfaceFader.rebind()
            }

            Fader {
                id: fader
                objectName: "bandFader"
                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                    bottom: cell.top
                }
                minValue: GraphicEQRange.MinGain
                maxValue: GraphicEQRange.MaxGain
                scaleStep: 4
                showScale: true
                showScaleValues: (index - 1) % 10 === 0
                onValueChanged: {
                    if (pressed && position.band)
                        position.band.gain = value
                }
            }

            Connections {
                target: position.band
                function onGainChanged() { fader.moveTo(position.band.gain) }
            }

            Meter {
                objectName: "bandMeter"
                anchors {
                    right: parent.right
                    top: fader.top
                    bottom: fader.bottom
                    margins: metrics.marginSmall
                    // Clear of the next position's scale values, which sit on its left edge.
                    rightMargin: metrics.marginLarge * 2
                }
                width: metrics.meterThicknessSmall
                model: uiModel.spectrumAnalyzerLeft ? uiModel.spectrumAnalyzerLeft.itemAt(index) : null
            }

            Rectangle {
                id: cell
                objectName: "bandCell"

                property real frequency: 0
                property real gain: 0

                anchors {
                    left: parent.left
                    right: parent.right
                    bottom: parent.bottom
                    margins: 1
                }
                height: metrics.stripBlockHeightSmall
                radius: metrics.radiusSmall
                color: colors.background

                // The cells keep their last values while the list moves.
                Binding on frequency {
                    when: !faderList.moving
                    value: position.band ? position.band.frequency : 0
                    restoreMode: Binding.RestoreNone
                }
                Binding on gain {
                    when: !faderList.moving
                    value: position.band ? position.band.gain : 0
                    restoreMode: Binding.RestoreNone
                }

                Column {
                    anchors.centerIn: parent

                    UnitLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        valueText: frequencyFormatter.valueString
                        unitText: frequencyFormatter.unitString
                        valueTextSize: metrics.fontSizeSmall
                        unitTextSize: metrics.fontSizeExtraSmall
                        color: colors.lightText
                    }

                    UnitLabel {
                        objectName: "gainLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        valueText: gainFormatter.valueString
                        unitText: gainFormatter.unitString
                        valueTextSize: metrics.fontSizeSmall
                        unitTextSize: metrics.fontSizeExtraSmall
                        color: colors.lightText
                    }
                }

                UnitFormatter {
                    id: frequencyFormatter
                    unit: Unit.Frequency
                    value: cell.frequency
                }

                UnitFormatter {
                    id: gainFormatter
                    unit: Unit.Decibel
                    value: cell.gain
                    thresholdValueToShowUnit: -20
                    showZeroValue: true
                }
            }

            FaderBinding {
                id: surfaceFader
                objectName: "surfaceFader"
                type: FaderBinding.Fader
                connection: Surface.connection
                sectionIndex: Math.floor(position.offset / settings.channelsPerBank)
                index: ((position.offset % settings.channelsPerBank) + settings.channelsPerBank)
                       % settings.channelsPerBank
                active: position.bound
                value: position.band ? position.band.gain : 0
                mode: settings.faderMode === ConsoleSettings.Free ? FaderBinding.Free : FaderBinding.Protected
                conversionMode: ResponseCurve.GraphicsEq
                detent: 0
                touchTarget: position.band
                onFaderMoved: {
                    if (!position.band)
                        return
                    position.band.gain = value
                    position.rememberedGain = 0
                }
            }

            ButtonBinding {
                type: ButtonBinding.Solo
                connection: Surface.connection
                sectionIndex: surfaceFader.sectionIndex
                index: surfaceFader.index
                active: position.bound
                onButtonPressed: position.solo()
            }

            ButtonBinding {
                id: muteButton
                type: ButtonBinding.Mute
                connection: Surface.connection
                sectionIndex: surfaceFader.sectionIndex
                index: surfaceFader.index
                active: position.bound
                onButtonPressed: {
                    if (position.band)
                        position.band.setExcludeFromGang(true)
                }
                onButtonReleased: {
                    if (position.band)
                        position.band.setExcludeFromGang(false)
                }
                onActiveChanged: {
                    if (!active && position.band)
                        position.band.setExcludeFromGang(false)
                }
            }
        }
    }
}
