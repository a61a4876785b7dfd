// Times the .NET binary formatter on a whole save (the 19 streams) shaped as the C++ save
// benchmark's full record: six heroes, 75 cleared stages, 200 items. Prints microseconds for
// one encode, one decode and both, the best of several rounds, to set beside
// bench_save_bench's EncodeDecodeFullRecord.
//   mcs -out:TimeSave.exe TimeSave.cs && mono --optimize=all TimeSave.exe
using System;
using System.Collections.Generic;
using System.Diagnostics;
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
}

[Serializable]
public class Item
{
    public int id = -1;
    public int index = -1;
    public int upgrade;
    public float increaseAbility;
}

public static class TimeSave
{
    static Dictionary<int, CharData> party = new Dictionary<int, CharData>();
    static List<int> stages = new List<int>();
    static Dictionary<int, Item> items = new Dictionary<int, Item>();

    static byte[] Encode()
    {
        var bytes = new MemoryStream();
        var f = new BinaryFormatter();
        f.Serialize(bytes, 1);
        f.Serialize(bytes, party);
        f.Serialize(bytes, stages);
        foreach (int v in new[] { 201, 150, 60, 111076, 4, 2000000123, 45678, 9 }) f.Serialize(bytes, v);
        f.Serialize(bytes, false);
        f.Serialize(bytes, true);
        f.Serialize(bytes, true);
        f.Serialize(bytes, 3);
        f.Serialize(bytes, new DateTime(639000000000000000L, DateTimeKind.Local));
        f.Serialize(bytes, items);
        f.Serialize(bytes, 12345678901L);
        f.Serialize(bytes, "2026-12-26 11:00 · Ünïcødé ☆");
        return bytes.ToArray();
    }

    static int Decode(byte[] data)
    {
        var f = new BinaryFormatter();
        var s = new MemoryStream(data);
        int n = 0;
        while (s.Position < s.Length)
        {
            f.Deserialize(s);
            ++n;
        }
        return n;
    }

    static double Best(Action a, int count)
    {
        double best = double.MaxValue;
        for (int round = 0; round < 7; ++round)
        {
            var w = Stopwatch.StartNew();
            for (int i = 0; i < count; ++i) a();
            best = Math.Min(best, w.Elapsed.TotalMilliseconds * 1000.0 / count);
        }
        return best;
    }

    public static void Main(string[] args)
    {
        for (int h = 1; h <= 6; h++)
        {
            party.Add(h, new CharData { icharacterindex = h, level = 20 + h, equipWeaponId = h,
                                        equipAcc1 = h % 2 == 0 ? 100 + h : -1, exp = h * 37 });
        }
        for (int level = 1; level <= 75; level++) stages.Add(111000 + level);
        for (int id = 1; id <= 200; id++)
        {
            items.Add(id, new Item { id = id, index = 1002000 + id % 40, upgrade = id % 6,
                                     increaseAbility = 0.01f * (id % 17) });
        }
        byte[] data = Encode();
        if (Decode(data) != 19) throw new Exception("the save did not read back as 19 streams");
        int count = args.Length > 0 ? int.Parse(args[0]) : 300;
        for (int i = 0; i < count; ++i) Decode(Encode());  // warm-up
        double enc = Best(() => Encode(), count);
        double dec = Best(() => Decode(data), count);
        double both = Best(() => Decode(Encode()), count);
        Console.WriteLine("bytes {0}; encode {1:F1} us, decode {2:F1} us, encode+decode {3:F1} us",
                          data.Length, enc, dec, both);
    }
}
