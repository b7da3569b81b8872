<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>qavel</name>
    <message>
        <source>&amp;AllSelect</source>
        <comment>TxORV_AllSELECT</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Select&#xa0;&amp;All</translation>
    </message>
    <message>
        <source>Del Page</source>
        <comment>TxORV_DELPAGE</comment>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>Bring&amp;Forward</source>
        <comment>TxORV_EDIT_BRING_FORWARD</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Bring&#xa0;&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;BringToFront</source>
        <comment>TxORV_EDIT_BRING_TO_FRONT</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>&amp;Bring&#xa0;to&#xa0;Front</translation>
    </message>
    <message>
        <source>&amp;DeleteLayout</source>
        <comment>TxORV_EDIT_DEL_LAYOUT</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>&amp;Delete&#xa0;Layout</translation>
    </message>
    <message>
        <source>&amp;HLayout</source>
        <comment>TxORV_EDIT_HLAYOUT</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>&amp;Horizontal&#xa0;Layout</translation>
    </message>
    <message>
        <source>SendBack&amp;Ward</source>
        <comment>TxORV_EDIT_SEND_BACKWORD</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Send&#xa0;Back&amp;ward</translation>
    </message>
    <message>
        <source>&amp;SendToBack</source>
        <comment>TxORV_EDIT_SEND_TO_BACK</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>&amp;Send&#xa0;to&#xa0;Back</translation>
    </message>
    <message>
        <source>&amp;VLayout</source>
        <comment>TxORV_EDIT_VLAYOUT</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>&amp;Vertical&#xa0;Layout</translation>
    </message>
    <message>
        <source>AnyType File</source>
        <comment>TxORV_FILE_ANYTYPE</comment>
        <translation>All Files</translation>
    </message>
    <message>
        <source>ImportModule file not exist %1</source>
        <comment>TxORV_FILE_IMPORTERRORWARNINGMSG_FILE</comment>
        <translation>File to import does not exist: %1</translation>
    </message>
    <message>
        <source>Js File</source>
        <comment>TxORV_FILE_JSTYPE</comment>
        <translation>JavaScript File</translation>
    </message>
    <message>
        <source>FindResult</source>
        <comment>TxORV_FindResult</comment>
        <translation>Find Results</translation>
    </message>
    <message>
        <source>FindResult C&amp;learAll</source>
        <comment>TxORV_FINDREUSLT_CLEARALL</comment>
        <translation>C&amp;lear All Results</translation>
    </message>
    <message>
        <source>&amp;Goto</source>
        <comment>TxORV_FINDREUSLT_GOTO</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>&amp;Go&#xa0;to</translation>
    </message>
    <message>
        <source>Goto&amp;Next</source>
        <comment>TxORV_FINDREUSLT_GOTONEXT</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Go&#xa0;to&#xa0;&amp;Next</translation>
    </message>
    <message>
        <source>Goto&amp;Previous</source>
        <comment>TxORV_FINDREUSLT_GOTOPREVIOUS</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Go&#xa0;to&#xa0;&amp;Previous</translation>
    </message>
    <message>
        <source>MatchLine: %1</source>
        <comment>TxORV_FINDREUSLT_MATCHLINE</comment>
        <translation>Matching lines: %1</translation>
    </message>
    <message>
        <source>MatchModule: %1</source>
        <comment>TxORV_FINDREUSLT_MATCHMODULE</comment>
        <translation>Matching modules: %1</translation>
    </message>
    <message>
        <source>AllProjects</source>
        <comment>TxORV_FIND_REPLACE_ALLPROJECTS</comment>
        <translation>All Projects</translation>
    </message>
    <message>
        <source>BeginFind</source>
        <comment>TxORV_FIND_REPLACE_BEGINFIND</comment>
        <translation>Find</translation>
    </message>
    <message>
        <source>CaseSensetive(%1)</source>
        <comment>TxORV_FIND_REPLACE_CASESENSITIVE</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Match&#xa0;Case (%1)</translation>
    </message>
    <message>
        <source>Clear FindWord</source>
        <comment>TxORV_FIND_REPLACE_CLEAR</comment>
        <translation>Clear</translation>
    </message>
    <message>
        <source>FindReplace Close</source>
        <comment>TxORV_FIND_REPLACE_CLOSE</comment>
        <translation>Close</translation>
    </message>
    <message>
        <source>CurrentFunction(%1)</source>
        <comment>TxORV_FIND_REPLACE_CURRENTFUNTION</comment>
        <translation>Current Function (%1)</translation>
    </message>
    <message>
        <source>CurrentModule</source>
        <comment>TxORV_FIND_REPLACE_CURRENTMODULE</comment>
        <translation>Current Module</translation>
    </message>
    <message>
        <source>CurrentProject</source>
        <comment>TxORV_FIND_REPLACE_CURRENTPROJECT</comment>
        <translation>Current Project</translation>
    </message>
    <message>
        <source>CurrentSelection</source>
        <comment>TxORV_FIND_REPLACE_CURRENTSELECTION</comment>
        <translation>Current Selection</translation>
    </message>
    <message>
        <source>FindAll</source>
        <comment>TxORV_FIND_REPLACE_FINDALL</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Find&#xa0;All</translation>
    </message>
    <message>
        <source>FindNext(%1)</source>
        <comment>TxORV_FIND_REPLACE_FINDNEXT</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Find&#xa0;Next (%1)</translation>
    </message>
    <message>
        <source>FindPrevious(%1)</source>
        <comment>TxORV_FIND_REPLACE_FINDPREVIOUS</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Find&#xa0;Previous (%1)</translation>
    </message>
    <message>
        <source>FindWord</source>
        <comment>TxORV_FIND_REPLACE_FINDWORD</comment>
        <translation>Find What</translation>
    </message>
    <message>
        <source>ReplaceAll(%1)</source>
        <comment>TxORV_FIND_REPLACE_REPLACEALL</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Replace&#xa0;All (%1)</translation>
    </message>
    <message>
        <source>ReplaceNext(%1)</source>
        <comment>TxORV_FIND_REPLACE_REPLACENEXT</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Replace&#xa0;Next (%1)</translation>
    </message>
    <message>
        <source>ReplaceWord</source>
        <comment>TxORV_FIND_REPLACE_REPLACEWORD</comment>
        <translation>Replace With</translation>
    </message>
    <message>
        <source>ShowDropDownList</source>
        <comment>TxORV_FIND_REPLACE_SHOWDROPDOWNLIST</comment>
        <translation>Show Drop-Down List</translation>
    </message>
    <message>
        <source>UseRegexp(%1)</source>
        <comment>TxORV_FIND_REPLACE_USEREGEXP</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Regular&#xa0;Expressions (%1)</translation>
    </message>
    <message>
        <source>WholeWord(%1)</source>
        <comment>TxORV_FIND_REPLACE_WHOLEWORD</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Whole&#xa0;Word (%1)</translation>
    </message>
    <message>
        <source>darkBlue</source>
        <comment>TXORV_FONT_COLOR_DARKBLUE</comment>
        <translation>dark blue</translation>
    </message>
    <message>
        <source>darkCyan</source>
        <comment>TXORV_FONT_COLOR_DARKCYAN</comment>
        <translation>dark cyan</translation>
    </message>
    <message>
        <source>darkGray</source>
        <comment>TXORV_FONT_COLOR_DARKGRAY</comment>
        <translation>dark gray</translation>
    </message>
    <message>
        <source>darkGreen</source>
        <comment>TXORV_FONT_COLOR_DARKGREEN</comment>
        <translation>dark green</translation>
    </message>
    <message>
        <source>darkMagenta</source>
        <comment>TXORV_FONT_COLOR_DARKMAGENTA</comment>
        <translation>dark magenta</translation>
    </message>
    <message>
        <source>darkRed</source>
        <comment>TXORV_FONT_COLOR_DARKRED</comment>
        <translation>dark red</translation>
    </message>
    <message>
        <source>darkYellow</source>
        <comment>TXORV_FONT_COLOR_DARKYELLOW</comment>
        <translation>dark yellow</translation>
    </message>
    <message>
        <source>lightGray</source>
        <comment>TXORV_FONT_COLOR_LIGHTGRAY</comment>
        <translation>light gray</translation>
    </message>
    <message>
        <source>LineNumber(1-%1)</source>
        <comment>TxORV_GOTOLINE_DESCRIPTION</comment>
        <translation>Line number (1-%1)</translation>
    </message>
    <message>
        <source>Gotoline</source>
        <comment>TxORV_GOTOLINE_TITLE</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>Go&#xa0;to&#xa0;Line</translation>
    </message>
    <message>
        <source>HeaderItem</source>
        <comment>TxORV_HEADER_ITEM</comment>
        <translation>Property</translation>
    </message>
    <message>
        <source>HeaderValue</source>
        <comment>TxORV_HEADER_VALUE</comment>
        <translation>Value</translation>
    </message>
    <message>
        <source>CheckOut FixedBar</source>
        <comment>TxORV_KXTABBAR_CHECKOUTFIXEDBAR</comment>
        <translation>Toggle Fixed Tab</translation>
    </message>
    <message>
        <source>Cl&amp;ose All IndividualWindow</source>
        <comment>TxORV_KXTABBAR_CLOSEINDIVIDUALWINDOW</comment>
        <translation>Cl&amp;ose All Individual Windows</translation>
    </message>
    <message>
        <source>Create &amp;IndividualWindow</source>
        <comment>TxORV_KXTABBAR_CREATEINDIVIDUALWINDOW</comment>
        <translation>Create &amp;Individual Window</translation>
    </message>
    <message>
        <source>Marco</source>
        <comment>TxORV_MARCO_DIALOG</comment>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Lo&amp;ad Marco</source>
        <comment>TxORV_MARCO_LOAD</comment>
        <translation>Lo&amp;ad Macro</translation>
    </message>
    <message>
        <source>&amp;Marco Name</source>
        <comment>TxORV_MARCO_NAME</comment>
        <translation>&amp;Macro Name</translation>
    </message>
    <message>
        <source>&amp;Run Marco</source>
        <comment>TxORV_MARCO_RUN</comment>
        <translation>&amp;Run Macro</translation>
    </message>
    <message>
        <source>&amp;StepInto</source>
        <comment>TxORV_MARCO_STEPINTO</comment>
        <translation>&amp;Step Into</translation>
    </message>
    <message>
        <source>OrderAlpha</source>
        <comment>TxORV_ORDER_ALPHA</comment>
        <translation>Alphabetic</translation>
    </message>
    <message>
        <source>OrderCategory</source>
        <comment>TxORV_ORDER_CATEGORY</comment>
        <translation>Categorized</translation>
    </message>
    <message>
        <source>Project &amp;Desc</source>
        <comment>TxORV_PROJECT_PROPERTY_DESC</comment>
        <translation>Project &amp;Description</translation>
    </message>
    <message>
        <source>Prope&amp;Rty</source>
        <comment>TxORV_PROP</comment>
        <translation>Prope&amp;rties</translation>
    </message>
    <message>
        <source>PropertyEditorTitle</source>
        <comment>TxORV_PROPERTYEDITOR_TITLE</comment>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Stack</source>
        <comment>TxORV_Stack</comment>
        <translation>Call Stack</translation>
    </message>
    <message>
        <source>HLayout</source>
        <comment>TxORV_TIP_HLAYOUT</comment>
        <translation>Horizontal Layout</translation>
    </message>
    <message>
        <source>HSpacer</source>
        <comment>TxORV_TIP_HSPACER</comment>
        <translation>Horizontal Spacer</translation>
    </message>
    <message>
        <source>VLayout</source>
        <comment>TxORV_TIP_VLAYOUT</comment>
        <translation>Vertical Layout</translation>
    </message>
    <message>
        <source>VSpacer</source>
        <comment>TxORV_TIP_VSPACER</comment>
        <translation>Vertical Spacer</translation>
    </message>
    <message>
        <source>ToolBoxTitle</source>
        <comment>TxORV_TOOLBOX_TITLE</comment>
        <translation>Toolbox</translation>
    </message>
    <message>
        <source>&amp;Vba2Js</source>
        <comment>TxORV_TOOL_VBA2JS</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>&amp;VBA&#xa0;to&#xa0;JavaScript</translation>
    </message>
    <message>
        <source>ViewCode(&amp;O)</source>
        <comment>TxORV_VIEWCODE</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>View&#xa0;C&amp;ode</translation>
    </message>
    <message>
        <source>&amp;FindResult</source>
        <comment>TxORV_VIEW_FINDRESULT</comment>
        <translatorcomment>No-break spaces keep the name whole where the editor cuts a text at its first blank.</translatorcomment>
        <translation>&amp;Find&#xa0;Results</translation>
    </message>
    <message>
        <source>&amp;Inmmediate Window</source>
        <comment>TxORV_VIEW_INMMEDIATEWINDOW</comment>
        <translation>&amp;Immediate Window</translation>
    </message>
    <message>
        <source>C&amp;lear All Watchs</source>
        <comment>TxORV_WATCH_CLEARALLWATCHS</comment>
        <translation>C&amp;lear All Watches</translation>
    </message>
    <message>
        <source>Value shoule not be empty.</source>
        <comment>TxORV_WATCH_ERROR_VALUEEMPTY</comment>
        <translation>Value should not be empty.</translation>
    </message>
    <message>
        <source>Create &amp;NewSubWindow</source>
        <comment>TxORV_WINDOW_NEWSUBWINDOW</comment>
        <translation>Create &amp;New Sub-Window</translation>
    </message>
    <message>
        <source>&amp;Other SubWindows</source>
        <comment>TxORV_WINDOW_OTHERSSUBWINDOWS</comment>
        <translation>&amp;Other Sub-Windows</translation>
    </message>
</context>
</TS>
