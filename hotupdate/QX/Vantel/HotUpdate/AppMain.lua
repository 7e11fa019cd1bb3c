-- The entry type of the game-script layer. The native side calls AppMain.RunGame once the main scene has
-- started.
local AppMain = Class("QX.Vantel.HotUpdate.AppMain")

function AppMain.RunGame()
    engine.Debug.Log("The game script is running.")
end

return AppMain
