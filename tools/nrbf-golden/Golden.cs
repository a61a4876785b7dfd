// Writes the reference save streams with the runtime's own binary formatter, one file per
// value kind, so the C++ codec can be checked byte for byte against it.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class CharData
{
    public int icharacterindex;
    public int level;
    public int equipWeaponId;
    public int equipAcc1;
    public int exp;

    public CharData(int hero, int level, int weapon)
    {
        icharacterindex = hero;
        this.level = level;
        equipWeaponId = weapon;
        equipAcc1 = -1;
        exp = 0;
    }
}

[Serializable]
public class Item
{
    public int id = -1;
    public int index = -1;
    public int upgrade;
    public float increaseAbility;

    public Item(int id, int index, int upgrade)
    {
        this.id = id;
        this.index = index;
        this.upgrade = upgrade;
        increaseAbility = 0f;
    }
}

public static class Golden
{
    // The same formulas live in the C++ tests; keep them in step.
    static CharData Hero(int h)
    {
        var c = new CharData(h, h * 3, h);
        c.equipAcc1 = h % 2 == 0 ? 100 + h : -1;
        c.exp = h * 11;
        return c;
    }

    static Item MakeItem(int i)
    {
        var item = new Item(i, 1000 + i * 7, i % 5);
        item.increaseAbility = i * 0.25f;
        return item;
    }

    static List<int> Stages(int n)
    {
        var list = new List<int>();
        for (int i = 0; i < n; i++) list.Add(111001 + i);
        return list;
    }

    static Dictionary<int, CharData> Party(int n)
    {
        var d = new Dictionary<int, CharData>();
        for (int h = 1; h <= n; h++) d.Add(h, Hero(h));
        return d;
    }

    static Dictionary<int, Item> Items(int n)
    {
        var d = new Dictionary<int, Item>();
        for (int i = 1; i <= n; i++) d.Add(i, MakeItem(i));
        return d;
    }

    static string LongText()
    {
        var s = "";
        for (int i = 0; i < 30; i++) s += "Héros ⚔ " + i + " ";
        return s;
    }

    static byte[] Stream(params object[] values)
    {
        var mem = new MemoryStream();
        var f = new BinaryFormatter();
        foreach (var v in values) f.Serialize(mem, v);
        return mem.ToArray();
    }

    static string Show(object v)
    {
        if (v is CharData c)
            return "CharData(" + c.icharacterindex + "," + c.level + "," + c.equipWeaponId + "," + c.equipAcc1 + "," + c.exp + ")";
        if (v is Item i)
            return "Item(" + i.id + "," + i.index + "," + i.upgrade + "," + i.increaseAbility.ToString("R") + ")";
        if (v is DateTime t) return "DateTime(" + t.Ticks + "," + t.Kind + ")";
        if (v is float f) return "Single(" + f.ToString("R") + ")";
        if (v is string s) return "String(\"" + s + "\")";
        if (v is List<int> l) return "List<int>[" + string.Join(",", l) + "] capacity " + l.Capacity;
        if (v is System.Collections.IDictionary d)
        {
            var parts = new List<string>();
            foreach (System.Collections.DictionaryEntry e in d) parts.Add(e.Key + ":" + Show(e.Value));
            return v.GetType().Name + "{" + string.Join(" ", parts) + "}";
        }
        return v.GetType().Name + "(" + v + ")";
    }

    // Reads back a file of streams written by anyone (our C++ writer included) and prints them.
    static void Dump(string path)
    {
        var f = new BinaryFormatter();
        using (var file = File.OpenRead(path))
            while (file.Position < file.Length) Console.WriteLine(Show(f.Deserialize(file)));
    }

    public static void Main(string[] args)
    {
        if (args.Length == 2 && args[0] == "--dump")
        {
            Dump(args[1]);
            return;
        }
        string dir = args.Length > 0 ? args[0] : ".";
        var files = new Dictionary<string, object[]>
        {
            { "int32_1", new object[] { 1 } },
            { "int32_min", new object[] { int.MinValue } },
            { "int32_111001", new object[] { 111001 } },
            { "bool_true", new object[] { true } },
            { "bool_false", new object[] { false } },
            { "int64_150", new object[] { 150L } },
            { "int64_min", new object[] { long.MinValue } },
            { "single_1_5", new object[] { 1.5f } },
            { "single_neg", new object[] { -0.1f } },
            { "string_cloud", new object[] { "-- -- --" } },
            { "string_empty", new object[] { "" } },
            { "string_long", new object[] { LongText() } },
            { "datetime_zero", new object[] { new DateTime(0) } },
            { "datetime_utc", new object[] { new DateTime(2026, 12, 26, 10, 30, 15, 250, DateTimeKind.Utc) } },
            { "datetime_local", new object[] { new DateTime(2025, 6, 1, 8, 0, 0, DateTimeKind.Local) } },
            { "datetime_unspecified", new object[] { new DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind.Unspecified) } },
            { "list_0", new object[] { Stages(0) } },
            { "list_1", new object[] { Stages(1) } },
            { "list_4", new object[] { Stages(4) } },
            { "list_5", new object[] { Stages(5) } },
            { "list_17", new object[] { Stages(17) } },
            { "list_500", new object[] { Stages(500) } },
            { "party_0", new object[] { Party(0) } },
            { "party_1", new object[] { Party(1) } },
            { "party_6", new object[] { Party(6) } },
            { "items_0", new object[] { Items(0) } },
            { "items_1", new object[] { Items(1) } },
            { "items_4", new object[] { Items(4) } },
            { "items_8", new object[] { Items(8) } },
            { "items_200", new object[] { Items(200) } },
            // A whole save: the nineteen values back to back.
            { "save_sample", new object[] {
                1, Party(6), Stages(12), 207, 30, 5, 111013, 2, 12345, 678, 3,
                true, false, true, 4, new DateTime(2026, 12, 26, 11, 0, 0, DateTimeKind.Utc),
                Items(20), 3600L, "-- -- --" } },
        };
        foreach (var kv in files)
            File.WriteAllBytes(Path.Combine(dir, kv.Key + ".bin"), Stream(kv.Value));
        Console.WriteLine("wrote " + files.Count + " files to " + dir);
    }
}
