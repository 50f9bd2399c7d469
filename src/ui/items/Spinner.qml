import QtQuick
import Torvale.Ui

// A wait of unknown length.
Icon {
    id: spinner

    symbol: "data_usage"
    ink: Theme.accent

    RotationAnimator on rotation {
        running: spinner.visible && Theme.animated
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
    }
}
