// The numbers that the form model and the form designer share.
#pragma once

enum KJsControlType {
    ctNone = 0,
    ctArrow = 6, // the toolbox's pointer tool; no control has this type
    ctForm = 7,
    ctLabel = 8,
    ctTextEdit = 9,
    ctComboBox = 10,
    ctListBox = 11,
    ctCheckBox = 12,
    ctOptionButton = 13,
    ctToggleButton = 14,
    ctFrame = 15,
    ctCommandButton = 16,
    ctPage = 17,
    ctMultiPage = 18,
    ctScrollBar = 19,
    ctSpinButton = 20,
    ctHLayout = 21,
    ctVLayout = 22,
    ctHSpacer = 23,
    ctVSpacer = 24,
    ctRefEdit = 27,
};

enum KJsControlLayoutType { layoutNone = 1, layoutHorizontal = 2, layoutVertical = 3 };

enum KJsControlOrderType { orderToFront = 1, orderToBack = 2, orderForward = 3, orderBackward = 4 };

// The part of a control that lies under a point.
enum KORVContainType {
    hitOutside = 0,
    hitBody = 1,
    hitDragArea = 2,
    hitTop = 3,
    hitLeft = 4,
    hitTopLeft = 5,
    hitTopRight = 6,
    hitBottomRight = 7,
    hitBottom = 8,
    hitBottomLeft = 9,
    hitRight = 10,
};

// A second click enters a selected control: its text, or the current page of a MultiPage.
enum KORVControlEditState { editNone = 0, editSelected = 1, editEntered = 2 };

enum KJSControlPropertyId {
    propLeft = 376, // this and the next three in EMU
    propTop = 377,
    propWidth = 378,
    propHeight = 379,
    propHorizontalPolicy = 380, // KJsSizePolicy
    propVerticalPolicy = 381,
    propControlType = 384, // the type's name, read-only
    propName = 385,
    propBackColor = 386, // QRgb
    propBackStyle = 387, // true: opaque
    propBorderStyle = 388, // true: a single line
    propForeColor = 389, // QRgb
    propFont = 390,
    propTextAlign = 392, // KJsTextAlign
    propEnabled = 393,
    propVisible = 394,
    propTabIndex = 395,
    propStartUpPosition = 402, // KJsStartUpPosition
    propCaption = 403, // called Text where the user types it
    propMin = 404,
    propMax = 405,
    propValue = 415,
    propOrientation = 416, // KJsOrientation
    propList = 417,
    propPasswordChar = 420,
    propLayout = 431, // KJsControlLayoutType
};

enum KJsSizePolicy { policyExpanding = 1, policyFixed = 2 };

enum KJsTextAlign { textAlignLeft = 1, textAlignCenter = 2, textAlignRight = 3 };

enum KJsOrientation { orientationAuto = -1, orientationVertical = 0, orientationHorizontal = 1 };

enum KJsStartUpPosition { startUpManual = 0, startUpOwnerCenter = 1, startUpScreenCenter = 2, startUpDefault = 3 };

enum KORVPropertyCategory {
    categoryBehavior = 0,
    categoryData = 1,
    categoryUi = 2,
    categoryPosition = 3,
    categoryLayout = 4,
    categoryOther = 5,
    categoryPicture = 6,
    categoryScroll = 7,
    categoryFont = 8,
};

enum KORVPropertyValueType {
    valueBool = 0,
    valueInt = 1,
    valueString = 2,
    valueReadOnly = 3,
    valueList = 4,
    valueColor = 5,
    valueIdentifier = 6,
    valueOrientation = 7, // -1 to 1
    valueThreeWay = 8, // 1 to 3
    valueTwoWay = 9, // 1 and 2
    valuePicture = 10,
    valueFont = 11,
    valueCharacter = 12,
    valueRow = 13, // KORVControlRowValue
    valueObject = 14,
    valueStartUp = 15, // 0 to 3
};
