// The page's own texts in the program's language. Each is written in
// English where it is used, marked Stoikon.translated('...') for the
// catalogues (scripts/update-po.sh reads web/*.js), or
// Stoikon.forTranslation('...') where it is kept to be translated later,
// and looked up among
// the translations the program hands over once it has chosen its language
// (platform/web/WebServices.cpp): English until then, and where the
// program could not start.
'use strict';
window.Stoikon = window.Stoikon || {};

(() => {
  let translations = {};
  Stoikon.forTranslation = text => text;
  Stoikon.translated = text => (Object.hasOwn(translations, text) ? translations[text] : text);
  // language as HTML writes it ("de", "pt-BR"); texts the translations by their English.
  Stoikon.useTranslations = (language, texts) => {
    translations = texts;
    document.documentElement.lang = language;
  };
})();
