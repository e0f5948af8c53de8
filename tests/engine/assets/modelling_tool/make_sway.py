# Makes sway.gltf as a modelling tool exports it: a skinned tube of three bones, with a shape key, a material
# and one action. The file is kept, so the test needs no modelling tool; to make it again:
#   blender -b --python make_sway.py    (writes sway.gltf beside this script)
import os

import bpy

HERE = os.path.dirname(os.path.abspath(__file__))
bpy.ops.wm.read_factory_settings(use_empty=True)
# A bent tube with three bones, a shape key, a material and a walk-like action.
bpy.ops.mesh.primitive_cylinder_add(vertices=6, radius=0.1, depth=1.2, location=(0, 0, 0.6))
tube = bpy.context.active_object
tube.name = "Tube"
bpy.ops.object.mode_set(mode='EDIT')
bpy.ops.mesh.subdivide(number_cuts=2)
bpy.ops.object.mode_set(mode='OBJECT')
mat = bpy.data.materials.new("Clay")
mat.use_nodes = True
mat.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (0.8, 0.3, 0.2, 1)
tube.data.materials.append(mat)
tube.shape_key_add(name="Basis")
bulge = tube.shape_key_add(name="Bulge")
for v in bulge.data:
    v.co.x *= 1.5
    v.co.y *= 1.5
bpy.ops.object.armature_add(location=(0, 0, 0))
rig = bpy.context.active_object
rig.name = "Rig"
bpy.ops.object.mode_set(mode='EDIT')
bones = rig.data.edit_bones
root = bones[0]
root.name = "Lower"
root.head = (0, 0, 0); root.tail = (0, 0, 0.4)
mid = bones.new("Middle"); mid.head = (0, 0, 0.4); mid.tail = (0, 0, 0.8); mid.parent = root
top = bones.new("Upper"); top.head = (0, 0, 0.8); top.tail = (0, 0, 1.2); top.parent = mid
bpy.ops.object.mode_set(mode='OBJECT')
tube.select_set(True)
rig.select_set(True)
bpy.context.view_layer.objects.active = rig
bpy.ops.object.parent_set(type='ARMATURE_AUTO')
action = bpy.data.actions.new("Sway")
rig.animation_data_create()
rig.animation_data.action = action
for frame, angle in ((1, 0.0), (13, 0.5), (25, 0.0)):
    for name in ("Middle", "Upper"):
        pose = rig.pose.bones[name]
        pose.rotation_mode = 'XYZ'
        pose.rotation_euler = (angle, 0, 0)
        pose.keyframe_insert("rotation_euler", frame=frame)
    rig.pose.bones["Lower"].location = (0, angle * 0.2, 0)
    rig.pose.bones["Lower"].keyframe_insert("location", frame=frame)
bpy.context.scene.frame_start = 1
bpy.context.scene.frame_end = 25
tube.data.shape_keys.key_blocks["Bulge"].value = 0
bpy.ops.export_scene.gltf(filepath=os.path.join(HERE, "sway.gltf"), export_format='GLTF_EMBEDDED', export_animations=True,
                          export_skins=True, export_morph=True, export_yup=True)
