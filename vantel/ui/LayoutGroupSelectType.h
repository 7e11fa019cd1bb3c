#pragma once

// Which way a select button moves a snapping list.
enum class LayoutGroupSelectType
{
    Next = 0,
    Last = 1
};
