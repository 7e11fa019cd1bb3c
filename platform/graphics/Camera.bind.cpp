/*
 * Describes the camera to the type registry, so that code holding only names can refer to its
 * enums and fields. One static-style entry point takes the registry, adds three enums, then adds
 * the camera type with its base and its fields. Each entry pairs a text name with a C++ enumerator
 * or member pointer.
 */
#include "platform/graphics/Camera.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

// As a member of Camera, this function can take pointers to the m_ fields whatever their access
// level.
void Camera::RegisterType(TypeRegistry& registry)
{
    // The names are string literals, separate from the C++ identifiers: renaming an enumerator
    // leaves the registered name as it was, and the compiler does not notice a misspelt string.
    registry.Enum<CameraClearFlags>("engine.CameraClearFlags", TypeGroup::EngineCore,
                                    {{"Skybox", CameraClearFlags::Skybox},
                                     {"SolidColor", CameraClearFlags::SolidColor},
                                     {"Depth", CameraClearFlags::Depth},
                                     {"Nothing", CameraClearFlags::Nothing}});
    registry.Enum<RenderingPath>("engine.RenderingPath", TypeGroup::EngineCore,
                                 {{"UsePlayerSettings", RenderingPath::UsePlayerSettings},
                                  {"VertexLit", RenderingPath::VertexLit},
                                  {"Forward", RenderingPath::Forward},
                                  {"DeferredShading", RenderingPath::DeferredShading}});
    // Values are taken from the enumerators themselves, so renumbering the enum needs no edit
    // here, but a new enumerator must be added by hand to be registered.
    registry.Enum<CameraGateFitMode>("engine.CameraGateFitMode", TypeGroup::EngineCore,
                                     {{"None", CameraGateFitMode::None},
                                      {"Vertical", CameraGateFitMode::Vertical},
                                      {"Horizontal", CameraGateFitMode::Horizontal},
                                      {"Fill", CameraGateFitMode::Fill},
                                      {"Overscan", CameraGateFitMode::Overscan}});
    // The chained calls build up a single registration. Field names leave out the m_ prefix, and a
    // member that is not listed is not registered here, so a new field needs its own line.
    registry.Type<Camera>("engine.Camera", TypeGroup::EngineCore)
        .Base<Behaviour>()
        .Factory()
        .Field("clearFlags", &Camera::m_clearFlags)
        .Field("backgroundColor", &Camera::m_backgroundColor)
        .Field("cullingMask", &Camera::m_cullingMask)
        .Field("eventMask", &Camera::m_eventMask)
        .Field("orthographic", &Camera::m_orthographic)
        .Field("orthographicSize", &Camera::m_orthographicSize)
        .Field("fieldOfView", &Camera::m_fieldOfView)
        .Field("usePhysicalProperties", &Camera::m_usePhysicalProperties)
        .Field("focalLength", &Camera::m_focalLength)
        .Field("sensorSize", &Camera::m_sensorSize)
        .Field("lensShift", &Camera::m_lensShift)
        .Field("gateFit", &Camera::m_gateFit)
        .Field("nearClipPlane", &Camera::m_nearClipPlane)
        .Field("farClipPlane", &Camera::m_farClipPlane)
        .Field("depth", &Camera::m_depth)
        .Field("renderingPath", &Camera::m_renderingPath)
        .Field("useOcclusionCulling", &Camera::m_useOcclusionCulling)
        .Field("allowHDR", &Camera::m_allowHDR)
        .Field("allowMSAA", &Camera::m_allowMSAA)
        .Field("allowDynamicResolution", &Camera::m_allowDynamicResolution)
        .Field("targetDisplay", &Camera::m_targetDisplay)
        .Field("targetTexture", &Camera::m_targetTexture);
}

} // namespace engine
