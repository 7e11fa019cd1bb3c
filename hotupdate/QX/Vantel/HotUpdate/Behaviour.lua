-- The base of the script classes that scene components host. The host sets mGameObject to its scene
-- object; mInstanceID tells the instances apart.
local Behaviour = Class("QX.Vantel.HotUpdate.Behaviour", nil, {
    fields = {
        { "mGameObject", "engine.GameObject" },
        { "mInstanceID", "string", private = true },
    },
})

local instanceCount = 0

function Behaviour:ctor()
    instanceCount = instanceCount + 1
    self.mInstanceID = tostring(instanceCount)
end

return Behaviour
