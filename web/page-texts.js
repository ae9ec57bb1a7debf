// The page's own texts in the languages the program speaks, chosen as the
// program chooses: the first of the visitor's languages that it has, else
// English. In a text, {name} stands for a value, **words** are bold,
// `words` are code, and [words](name) is a link whose address the page's
// own element of that name gives. The page is written in English, which
// shows where JavaScript does not run. In Arabic, a file's extension sits in
// an isolate (U+2066 to U+2069) so that its dot stays in front of it.
"use strict";
window.cartoucheryPage = (() => {
  const TEXTS = {
    en: {
      loading: "Loading The Cartouchery…",
      help: "Click the letters of a name, or type them. **Clear** empties the strip; **Save** asks for a name " +
            "and downloads the picture, a bitmap (.bmp) or a PNG (.png). Right-click for Undo, Copy and the " +
            "other commands; the buttons beneath the window offer them too.",
      helpTouch: "Tap the letters of a name. **Clear** empties the strip; **Save** asks for a name and " +
                 "downloads the picture, a bitmap (.bmp) or a PNG (.png). The buttons beneath the window " +
                 "offer Undo, Copy and the other commands, and a long press beside the keys opens them all.",
      update: "A new version of The Cartouchery is ready.",
      useNow: "Use it now",
      desktop: "The desktop program for Linux and Windows",
      source: "Source",
      licences: "Licences",
      legal: "The Cartouchery {version} is free software under the MIT licence. It runs on [Qt](qt) 6.4.2, " +
             "linked into the program under the [GNU LGPL 3.0](lgpl): you may change Qt and relink the " +
             "program from [its source](source) and [Qt's source](qtSource) (built as " +
             "`scripts/build-qt-wasm.sh` in the program's source says).",
      tryAgain: "Try again",
      startAgain: "Start again",
      fromDisk: "This page must be served over HTTP: browsers do not run WebAssembly from a file opened on " +
                "the disk. Serve its folder with scripts/serve-web.py from the program's source, and open " +
                "http://localhost:8000/cartouchery.html.",
      noWebAssembly: "This browser cannot run WebAssembly, which The Cartouchery needs. A current Firefox, " +
                     "Chrome, Edge or Safari can.",
      tooOld: "This browser is too old for The Cartouchery, which needs Chrome or Edge 95, Firefox 100 " +
              "or Safari 15.2, or a later one.",
      noWebGL: "This browser has WebGL turned off or unavailable, and The Cartouchery draws its window " +
               "through it. Turn on hardware acceleration, or try another browser.",
      notDownloaded: "The program could not be downloaded: {reason}.",
      serverAnswered: "the server answered {status} for {file}",
      notLoaded: "the file {file} could not be loaded",
      notStarted: "The program could not be started: {reason}.",
      stopped: "The program stopped: {reason}.",
      ended: "The Cartouchery has ended.",
      ofTotal: "{done} of {total}",
      copiedText: "Copied the signs as text. This browser takes no pictures on its clipboard.",
      notCopied: "The browser did not let the page copy. The strip is as it was.",
    },
    de: {
      loading: "The Cartouchery wird geladen …",
      help: "Klicken Sie die Buchstaben eines Namens an, oder tippen Sie sie. **Leeren** leert den " +
            "Streifen; **Speichern** fragt nach einem Namen und lädt das Bild herunter, als Bitmap (.bmp) " +
            "oder PNG (.png). Ein Rechtsklick bietet Rückgängig, Kopieren und die übrigen Befehle, " +
            "die Knöpfe unter dem Fenster ebenso.",
      helpTouch: "Tippen Sie auf die Buchstaben eines Namens. **Leeren** leert den Streifen; **Speichern** " +
                 "fragt nach einem Namen und lädt das Bild herunter, als Bitmap (.bmp) oder PNG (.png). " +
                 "Die Knöpfe unter dem Fenster bieten Rückgängig, Kopieren und die übrigen Befehle; langes " +
                 "Drücken neben den Tasten öffnet sie alle.",
      update: "Eine neue Version von The Cartouchery ist bereit.",
      useNow: "Jetzt verwenden",
      desktop: "Das Desktop-Programm für Linux und Windows",
      source: "Quelltext",
      licences: "Lizenzen",
      legal: "The Cartouchery {version} ist freie Software unter der MIT-Lizenz. Sie läuft auf [Qt](qt) " +
             "6.4.2, das unter der [GNU LGPL 3.0](lgpl) in das Programm gebunden ist: Sie dürfen Qt ändern " +
             "und das Programm aus [seinem Quelltext](source) und [dem Quelltext von Qt](qtSource) neu " +
             "binden (gebaut, wie `scripts/build-qt-wasm.sh` im Quelltext des Programms es beschreibt).",
      tryAgain: "Erneut versuchen",
      startAgain: "Neu starten",
      fromDisk: "Diese Seite muss über HTTP ausgeliefert werden: Browser führen WebAssembly nicht aus einer " +
                "Datei von der Festplatte aus. Liefern Sie ihren Ordner mit scripts/serve-web.py aus dem " +
                "Quelltext des Programms aus, und öffnen Sie http://localhost:8000/cartouchery.html.",
      noWebAssembly: "Dieser Browser kann kein WebAssembly ausführen, das The Cartouchery braucht. Ein " +
                     "aktueller Firefox, Chrome, Edge oder Safari kann es.",
      tooOld: "Dieser Browser ist zu alt für The Cartouchery, das Chrome oder Edge 95, Firefox 100 " +
              "oder Safari 15.2 braucht, oder einen neueren.",
      noWebGL: "In diesem Browser ist WebGL ausgeschaltet oder nicht verfügbar, und The Cartouchery zeichnet " +
               "sein Fenster damit. Schalten Sie die Hardwarebeschleunigung ein, oder versuchen Sie einen " +
               "anderen Browser.",
      notDownloaded: "Das Programm konnte nicht heruntergeladen werden: {reason}.",
      serverAnswered: "der Server antwortete {status} auf {file}",
      notLoaded: "die Datei {file} konnte nicht geladen werden",
      notStarted: "Das Programm konnte nicht gestartet werden: {reason}.",
      stopped: "Das Programm wurde beendet: {reason}.",
      ended: "The Cartouchery wurde beendet.",
      ofTotal: "{done} von {total}",
      copiedText: "Die Zeichen wurden als Text kopiert. Dieser Browser nimmt keine Bilder in die Zwischenablage.",
      notCopied: "Der Browser hat das Kopieren nicht erlaubt. Der Streifen ist unverändert.",
    },
    fr: {
      loading: "Chargement de The Cartouchery…",
      help: "Cliquez sur les lettres d’un nom, ou tapez-les. **Effacer** vide la bande ; **Enregistrer** " +
            "demande un nom et télécharge l’image, en bitmap (.bmp) ou en PNG (.png). Un clic droit donne " +
            "Annuler, Copier et les autres commandes ; les boutons sous la fenêtre aussi.",
      helpTouch: "Touchez les lettres d’un nom. **Effacer** vide la bande ; **Enregistrer** demande un nom et " +
                 "télécharge l’image, en bitmap (.bmp) ou en PNG (.png). Les boutons sous la fenêtre donnent " +
                 "Annuler, Copier et les autres commandes ; un appui long à côté des touches les ouvre toutes.",
      update: "Une nouvelle version de The Cartouchery est prête.",
      useNow: "L’utiliser maintenant",
      desktop: "Le programme de bureau pour Linux et Windows",
      source: "Code source",
      licences: "Licences",
      legal: "The Cartouchery {version} est un logiciel libre sous licence MIT. Il fonctionne avec [Qt](qt) " +
             "6.4.2, lié au programme sous la [GNU LGPL 3.0](lgpl) : vous pouvez modifier Qt et lier à " +
             "nouveau le programme à partir de [son code source](source) et du [code source de Qt](qtSource) " +
             "(construit comme le décrit `scripts/build-qt-wasm.sh` dans le code source du programme).",
      tryAgain: "Réessayer",
      startAgain: "Redémarrer",
      fromDisk: "Cette page doit être servie par HTTP : les navigateurs n’exécutent pas WebAssembly depuis un " +
                "fichier ouvert sur le disque. Servez son dossier avec scripts/serve-web.py, tiré du code " +
                "source du programme, et ouvrez http://localhost:8000/cartouchery.html.",
      noWebAssembly: "Ce navigateur ne sait pas exécuter WebAssembly, dont The Cartouchery a besoin. Un " +
                     "Firefox, Chrome, Edge ou Safari récent le sait.",
      tooOld: "Ce navigateur est trop ancien pour The Cartouchery, qui demande Chrome ou Edge 95, " +
              "Firefox 100 ou Safari 15.2, ou plus récent.",
      noWebGL: "Ce navigateur a WebGL désactivé ou indisponible, et The Cartouchery dessine sa fenêtre avec. " +
               "Activez l’accélération matérielle, ou essayez un autre navigateur.",
      notDownloaded: "Le programme n’a pas pu être téléchargé : {reason}.",
      serverAnswered: "le serveur a répondu {status} pour {file}",
      notLoaded: "le fichier {file} n’a pas pu être chargé",
      notStarted: "Le programme n’a pas pu démarrer : {reason}.",
      stopped: "Le programme s’est arrêté : {reason}.",
      ended: "The Cartouchery est terminé.",
      ofTotal: "{done} sur {total}",
      copiedText: "Les signes ont été copiés comme texte. Ce navigateur ne prend pas d’images dans son presse-papiers.",
      notCopied: "Le navigateur n’a pas permis à la page de copier. La bande est restée telle quelle.",
    },
    es: {
      loading: "Cargando The Cartouchery…",
      help: "Haga clic en las letras de un nombre, o escríbalas. **Borrar** vacía la tira; **Guardar** pide " +
            "un nombre y descarga la imagen, como mapa de bits (.bmp) o PNG (.png). Con el botón derecho " +
            "tiene Deshacer, Copiar y las demás órdenes; los botones bajo la ventana también.",
      helpTouch: "Toque las letras de un nombre. **Borrar** vacía la tira; **Guardar** pide un nombre y " +
                 "descarga la imagen, como mapa de bits (.bmp) o PNG (.png). Los botones bajo la ventana dan " +
                 "Deshacer, Copiar y las demás órdenes; una pulsación larga junto a las teclas las abre todas.",
      update: "Hay una nueva versión de The Cartouchery lista.",
      useNow: "Usarla ahora",
      desktop: "El programa de escritorio para Linux y Windows",
      source: "Código fuente",
      licences: "Licencias",
      legal: "The Cartouchery {version} es software libre bajo la licencia MIT. Funciona sobre [Qt](qt) " +
             "6.4.2, enlazado en el programa bajo la [GNU LGPL 3.0](lgpl): puede cambiar Qt y volver a " +
             "enlazar el programa desde [su código fuente](source) y el [código fuente de Qt](qtSource) " +
             "(compilado como indica `scripts/build-qt-wasm.sh` en el código fuente del programa).",
      tryAgain: "Reintentar",
      startAgain: "Empezar de nuevo",
      fromDisk: "Esta página debe servirse por HTTP: los navegadores no ejecutan WebAssembly desde un archivo " +
                "abierto en el disco. Sirva su carpeta con scripts/serve-web.py, del código fuente del " +
                "programa, y abra http://localhost:8000/cartouchery.html.",
      noWebAssembly: "Este navegador no puede ejecutar WebAssembly, que The Cartouchery necesita. Un Firefox, " +
                     "Chrome, Edge o Safari actual puede.",
      tooOld: "Este navegador es demasiado antiguo para The Cartouchery, que necesita Chrome o Edge 95, " +
              "Firefox 100 o Safari 15.2, o uno más reciente.",
      noWebGL: "Este navegador tiene WebGL desactivado o no disponible, y The Cartouchery dibuja su ventana " +
               "con él. Active la aceleración por hardware, o pruebe otro navegador.",
      notDownloaded: "No se pudo descargar el programa: {reason}.",
      serverAnswered: "el servidor respondió {status} para {file}",
      notLoaded: "no se pudo cargar el archivo {file}",
      notStarted: "No se pudo iniciar el programa: {reason}.",
      stopped: "El programa se detuvo: {reason}.",
      ended: "The Cartouchery ha terminado.",
      ofTotal: "{done} de {total}",
      copiedText: "Se copiaron los signos como texto. Este navegador no admite imágenes en su portapapeles.",
      notCopied: "El navegador no permitió que la página copiara. La tira sigue igual.",
    },
    ar: {
      loading: "جارٍ تحميل The Cartouchery…",
      help: "انقر حروف الاسم أو اكتبها. **مسح** يُفرغ الشريط؛ و**حفظ** يطلب اسمًا ويُنزّل الصورة، صورة نقطية " +
            "(\u2066.bmp\u2069) أو PNG ‏(\u2066.png\u2069). انقر بالزر الأيمن للتراجع والنسخ وباقي الأوامر، " +
            "أو استخدم الأزرار تحت النافذة.",
      helpTouch: "المس حروف الاسم. **مسح** يُفرغ الشريط؛ و**حفظ** يطلب اسمًا ويُنزّل الصورة، صورة نقطية " +
                 "(\u2066.bmp\u2069) أو PNG ‏(\u2066.png\u2069). الأزرار تحت النافذة تقدّم التراجع والنسخ " +
                 "وباقي الأوامر، والضغط المطوّل بجانب المفاتيح يفتحها كلها.",
      update: "إصدار جديد من The Cartouchery جاهز.",
      useNow: "استخدمه الآن",
      desktop: "برنامج سطح المكتب لنظامي Linux وWindows",
      source: "الشيفرة المصدرية",
      licences: "التراخيص",
      legal: "The Cartouchery {version} برنامج حر بموجب ترخيص MIT. يعمل على [Qt](qt) 6.4.2، المربوط " +
             "بالبرنامج بموجب [GNU LGPL 3.0](lgpl): يمكنك تعديل Qt وإعادة ربط البرنامج من " +
             "[شيفرته المصدرية](source) و[الشيفرة المصدرية لـ Qt](qtSource) (مبنيًا كما يصف " +
             "`scripts/build-qt-wasm.sh` في الشيفرة المصدرية للبرنامج).",
      tryAgain: "حاول مجددًا",
      startAgain: "ابدأ من جديد",
      fromDisk: "يجب تقديم هذه الصفحة عبر HTTP: لا تشغّل المتصفحات WebAssembly من ملف مفتوح من القرص. قدّم " +
                "مجلدها بواسطة scripts/serve-web.py من الشيفرة المصدرية للبرنامج، ثم افتح " +
                "http://localhost:8000/cartouchery.html.",
      noWebAssembly: "لا يستطيع هذا المتصفح تشغيل WebAssembly الذي يحتاجه The Cartouchery. تستطيع ذلك " +
                     "الإصدارات الحديثة من Firefox وChrome وEdge وSafari.",
      tooOld: "هذا المتصفح أقدم من أن يشغّل The Cartouchery، الذي يحتاج Chrome أو Edge 95 أو Firefox 100 " +
              "أو Safari 15.2 أو إصدارًا أحدث.",
      noWebGL: "تقنية WebGL معطلة أو غير متاحة في هذا المتصفح، وبها يرسم The Cartouchery نافذته. فعّل " +
               "تسريع العتاد، أو جرّب متصفحًا آخر.",
      notDownloaded: "تعذّر تنزيل البرنامج: {reason}.",
      serverAnswered: "أجاب الخادم بالرمز {status} عن {file}",
      notLoaded: "تعذّر تحميل الملف {file}",
      notStarted: "تعذّر تشغيل البرنامج: {reason}.",
      stopped: "توقف البرنامج: {reason}.",
      ended: "انتهى The Cartouchery.",
      ofTotal: "{done} من {total}",
      copiedText: "نُسخت العلامات نصًا. لا يقبل هذا المتصفح الصور في حافظته.",
      notCopied: "لم يسمح المتصفح للصفحة بالنسخ. الشريط كما كان.",
    },
  };
  const RIGHT_TO_LEFT = new Set(["ar"]);

  const wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || "en"];
  const language = wanted.map((tag) => String(tag).toLowerCase().split("-")[0]).find((tag) => tag in TEXTS) || "en";
  const texts = TEXTS[language];

  // A text with its values put in; values are only ever text.
  function text(key, values = {}) {
    return (texts[key] || TEXTS.en[key]).replace(/\{(\w+)\}/g, (whole, name) =>
      name in values ? String(values[name]) : whole);
  }

  // Fills an element with a text's words, its bold, code and links; the
  // links take their addresses from the element's own links, by name.
  function fill(element, key, values) {
    const addresses = {};
    for (const link of element.querySelectorAll("a[data-link]")) addresses[link.dataset.link] = link.href;
    const parts = text(key, values).split(/(\*\*[^*]+\*\*|`[^`]+`|\[[^\]]+\]\(\w+\))/);
    element.replaceChildren(...parts.filter(Boolean).map((part) => {
      let made;
      if (part.startsWith("**")) {
        made = document.createElement("b");
        made.textContent = part.slice(2, -2);
      } else if (part.startsWith("`")) {
        made = document.createElement("code");
        made.textContent = part.slice(1, -1);
      } else if (/^\[[^\]]+\]\(\w+\)$/.test(part)) {
        const [, words, name] = part.match(/^\[([^\]]+)\]\((\w+)\)$/);
        made = document.createElement("a");
        made.textContent = words;
        if (addresses[name]) made.href = addresses[name];
      } else {
        made = document.createTextNode(part);
      }
      return made;
    }));
  }

  // The page in the visitor's language and its direction; the program's
  // window itself never mirrors (the style sheet keeps it left to right).
  function translate() {
    document.documentElement.lang = language;
    document.documentElement.dir = RIGHT_TO_LEFT.has(language) ? "rtl" : "ltr";
    // A visitor with only a touch screen taps, and has no right click.
    const touchOnly = matchMedia("(pointer: coarse)").matches && !matchMedia("(any-pointer: fine)").matches;
    for (const element of document.querySelectorAll("[data-text]"))
      fill(element, (touchOnly && element.dataset.textTouch) || element.dataset.text, { ...element.dataset });
  }

  return { language, text, translate };
})();
